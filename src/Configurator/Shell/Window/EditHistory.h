#pragma once
// The window's undo and redo: each step keeps the whole image as it was before (8 KiB), so
// that undoing it restores every page exactly. One user edit is one step however many bytes
// its editor stores: the first store after a quiet moment opens the step, and the step closes
// once the event that caused it is over. Loads, reads and resets are made one step by running
// them through AsOneStep. Only a new document clears the steps.

#include "Configurator/Editors/Configurator.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>

namespace Zelmar::Shell {

class TEditHistory : public QObject {
public:
  using TImage = TConfigAccessor::TData;
  // Steps beyond this many drop the oldest.
  static constexpr std::size_t kStepLimit = 300;

  // Watches AConfigurator's image from now on. AOnSettled runs whenever a step is complete: the
  // event of an edit is over, AsOneStep has run, an undo or redo has refreshed the pages.
  TEditHistory(TConfigurator& AConfigurator, std::function<void()> AOnSettled);
  ~TEditHistory() override;

  // A new document: the image as it is now, nothing to undo or redo.
  void Clear();
  // Runs AAction as one step, however many stores or loads it makes (none, if the image ends
  // as it was).
  void AsOneStep(const std::function<void()>& AAction);
  // The image counts as kept (the file or the unit holds it) whenever its changed flag is off;
  // a step undone or redone back to it leaves the document unchanged again.
  void NoteKept();

  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  std::size_t UndoCount() const { return FUndo.size(); }
  std::size_t RedoCount() const { return FRedo.size(); }
  // Changes with every step pushed, undone, redone or cleared: what an undo asked for earlier
  // meant is still on top only while it stays the same.
  std::uint64_t Generation() const { return FGeneration; }
  void Undo();
  void Redo();

private:
  // A step from ABefore; the oldest goes beyond the limit, and nothing is left to redo.
  void Push(const TImage& ABefore);
  void Stored();
  void CloseStep();
  void EndOneStep();
  // Puts AImage into the document and refreshes the pages.
  void Apply(const TImage& AImage);

  TConfigurator& FConfigurator;
  std::function<void()> FOnSettled;
  std::deque<TImage> FUndo, FRedo;
  TImage FLast{};        // the image when the last step closed
  bool FOpen = false;    // a step is open: its stores join it
  bool FHolding = false; // AsOneStep or Apply runs: stores are theirs
  TImage FKept{};        // the image last kept in a file or the unit
  bool FKeptDefaults = false;
  bool FKeptKnown = false;
  std::uint64_t FGeneration = 0;
};

} // namespace Zelmar::Shell
