#pragma once
// The document's questions, file choices and messages as the window's dialogs.

#include "Configurator/Core/Tr.h"
#include "Configurator/Document/ConfigDocument.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMessageBox;

namespace Zelmar::Shell {

// The three kinds of message box.
enum class TMessageKind : std::uint8_t { mkNotice, mkSuccess, mkError };
using enum TMessageKind;

// The title of every box the window shows.
inline constexpr const char* kProgramTitle = TrNoop("Window", "Конфигуратор Zelmar720");

// Shows a message box of the kind: an error box with the error sound for mkError, an
// information box otherwise; one OK button. ADetails, when not empty, is shown in the box's
// details area.
using TMessageBoxHook =
    std::function<void(TMessageKind AKind, const QString& AText, const QString& ADetails)>;

// A second button of a message box that does something about what the box says (opens the port
// assistant); run once the box has closed, when the user chose it.
struct TMessageOffer {
  QString Button;
  std::function<void()> Run;
};

class TWindowUser : public IDocumentUser {
public:
  explicit TWindowUser(QWidget* AWindow) : FWindow(AWindow) {}

  TAnswer AskYesNoCancel(const std::string& AText) override;
  void ShowInformation(const std::string& AText) override;
  // The notice, with the corrected settings (stored -> corrected) in its details.
  void ShowCorrected(const std::vector<std::uint8_t>& AStored) override;
  std::optional<std::string> ChooseFileToOpen(const std::string& ATitle, const std::string& AFolder,
                                              const std::string& AFilter) override;
  std::optional<std::string> ChooseFileToSave(const std::string& ATitle, const std::string& AFolder,
                                              const std::string& AFilter,
                                              const std::string& ADefaultExtension) override;
  void SetTitle(const std::string& ATitle) override;
  // A question with buttons of its own: the first is the default, the last answers Escape and
  // the box's closing. The index of the button chosen.
  int Choose(const QString& AText, const QStringList& AButtons);
  // A line of text the user types (ADefault to start with), or none when the user cancels.
  std::optional<QString> AskText(const QString& ALabel, const QString& ADefault = {});
  // One of AItems, or none when the user cancels.
  std::optional<QString> ChooseItem(const QString& ALabel, const QStringList& AItems);
  // Whether the user takes a step that cannot be taken back: CautiousQuestion's box; tests
  // answer through OnChoose (0: AGo).
  bool ConfirmCautiously(const QString& AText, const QString& AGo);
  // Whether the user writes, shown what the write changes on the unit (AChanges, as diff lists
  // it): "Записать" or "Отмена".
  bool ConfirmWrite(const QString& AChanges);

  // Tests answer in place of the user: questions, file dialogs and message boxes.
  std::function<TAnswer(const QString&)> OnAsk;
  std::function<int(const QString& AText, const QStringList& AButtons)> OnChoose;
  std::function<std::optional<QString>(const QString& ALabel)> OnAskText;
  std::function<std::optional<QString>(const QString& ALabel, const QStringList& AItems)>
      OnChooseItem;
  std::function<bool(const QString& AChanges)> OnConfirmWrite;
  std::function<std::optional<std::string>(bool ASave)> OnChooseFile;
  // Where a save dialog starts: its folder, or the file name it proposes in it.
  std::function<void(const QString& AStart)> OnSaveStart;
  TMessageBoxHook OnMessage;
  // Whether the user takes a box's offer (called after OnMessage); not taken while unset.
  std::function<bool(const QString& AButton)> OnOffer;

  void ShowMessage(TMessageKind AKind, const QString& AText, const QString& ADetails = {},
                   const TMessageOffer& AOffer = {});

private:
  QPointer<QWidget> FWindow;
};

// A warning that asks before a step that cannot be taken back: AGo, and "Отмена", which Enter,
// Escape and the box's closing choose.
std::unique_ptr<QMessageBox> CautiousQuestion(QWidget* AParent, const QString& AText,
                                              const QString& AGo);

// "720|*.720" as a file dialog filter: "720 (*.720)".
QString DialogFilter(const std::string& AFilter);

} // namespace Zelmar::Shell
