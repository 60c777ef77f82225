#include "Configurator/Shell/Window/EditHistory.h"

#include <QMetaObject>

#include <sstream>

namespace Zelmar::Shell {

TEditHistory::TEditHistory(TConfigurator& AConfigurator, std::function<void()> AOnSettled)
    : FConfigurator(AConfigurator), FOnSettled(std::move(AOnSettled)),
      FLast(AConfigurator.Config().Data()) {
  FConfigurator.Config().SetOnChange([this] { Stored(); });
}

TEditHistory::~TEditHistory() { FConfigurator.Config().SetOnChange({}); }

void TEditHistory::Clear() {
  ++FGeneration;
  FUndo.clear();
  FRedo.clear();
  FOpen = false;
  FLast = FConfigurator.Config().Data();
  NoteKept();
  if (FOnSettled) FOnSettled();
}

void TEditHistory::Push(const TImage& ABefore) {
  ++FGeneration;
  FUndo.push_back(ABefore);
  if (FUndo.size() > kStepLimit) FUndo.pop_front();
  FRedo.clear();
}

void TEditHistory::Stored() {
  if (FHolding || FOpen) return;
  Push(FLast); // the image before this store
  FOpen = true;
  // The rest of this event's stores join the step.
  QMetaObject::invokeMethod(
      this, [this] { CloseStep(); }, Qt::QueuedConnection);
}

void TEditHistory::CloseStep() {
  if (FHolding || !FOpen) return; // AsOneStep closes its own
  FOpen = false;
  FLast = FConfigurator.Config().Data();
  if (FOnSettled) FOnSettled();
}

void TEditHistory::AsOneStep(const std::function<void()>& AAction) {
  if (FHolding) { // inside another one: part of its step
    AAction();
    return;
  }
  CloseStep();
  FHolding = true;
  try {
    AAction();
  } catch (...) {
    EndOneStep(); // what it changed before failing is still undone as a step
    throw;
  }
  EndOneStep();
}

void TEditHistory::EndOneStep() {
  FHolding = false;
  FOpen = false;
  const TImage& Now = FConfigurator.Config().Data();
  if (Now != FLast) {
    Push(FLast);
    FLast = Now;
  }
  if (FOnSettled) FOnSettled();
}

void TEditHistory::NoteKept() {
  const TConfigAccessor& Config = FConfigurator.Config();
  if (Config.Changed()) return;
  FKept = Config.Data();
  FKeptDefaults = Config.Defaults();
  FKeptKnown = true;
}

void TEditHistory::Undo() {
  if (FUndo.empty()) return;
  ++FGeneration;
  CloseStep();
  FRedo.push_back(FConfigurator.Config().Data());
  const TImage Image = FUndo.back();
  FUndo.pop_back();
  Apply(Image);
}

void TEditHistory::Redo() {
  if (FRedo.empty()) return;
  ++FGeneration;
  CloseStep();
  FUndo.push_back(FConfigurator.Config().Data());
  const TImage Image = FRedo.back();
  FRedo.pop_back();
  Apply(Image);
}

void TEditHistory::Apply(const TImage& AImage) {
  TConfigAccessor& Config = FConfigurator.Config();
  FHolding = true;
  {
    std::istringstream Source(std::string(AImage.begin(), AImage.end()));
    Config.Read(Source);
    FConfigurator.Update(); // the editors show the image again
    // Back where a file or the unit holds it: nothing to save. Anywhere else: changed.
    // (Read has cleared both flags.)
    if (!FKeptKnown || Config.Data() != FKept)
      Config.NotifyChanges();
    else if (FKeptDefaults)
      Config.MakeAsDefault();
  }
  FHolding = false;
  FOpen = false;
  FLast = Config.Data();
  if (FOnSettled) FOnSettled();
}

} // namespace Zelmar::Shell
