#pragma once
// "Восстановить…": the backups of the connected unit's configuration, newest first by local
// time. The one selected is shown against the open document, setting by setting; the dialog
// then either loads it into the document or has it written to the unit, both left to the
// window, which does them as it does an open and a write.

#include "Configurator/Records/Backups.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Zelmar::Shell {

class TRestoreDialog : public QDialog {
public:
  enum class TChoice : std::uint8_t { Close, Load, Write };

  // ABackups newest first; ADocument the open document's image.
  TRestoreDialog(QWidget* AParent, std::vector<TBackup> ABackups,
                 std::vector<std::uint8_t> ADocument);

  TChoice Choice() const { return FChoice; }
  // The backup to load or write, once chosen.
  std::optional<TBackup> Chosen() const;

  // Says what the list holds, or that there is no backup.
  QLabel* Caption() const { return FCaption; }
  QListWidget* List() const { return FList; }
  QPlainTextEdit* Differences() const { return FDifferences; }
  QPushButton* LoadButton() const { return FLoad; }
  QPushButton* WriteButton() const { return FWrite; }

private:
  void ShowSelected();
  void Choose(TChoice AChoice);

  std::vector<TBackup> FBackups;
  std::vector<std::uint8_t> FDocument;
  TChoice FChoice = TChoice::Close;
  QLabel* FCaption;
  QListWidget* FList;
  QPlainTextEdit* FDifferences;
  QPushButton* FLoad;
  QPushButton* FWrite;
};

// The lines telling how the backup's image differs from ADocument when loaded as a file is:
// "Страница: Настройка: значение в документе -> значение в копии" per setting, else how many
// bytes differ, else that nothing does.
QString DescribeBackup(const std::vector<std::uint8_t>& ADocument,
                       const std::vector<std::uint8_t>& ABackup);

// That ABackup's image could not be read, and why (its store's words).
QString BackupNotRead(const TBackup& ABackup, const char* AWhy);

} // namespace Zelmar::Shell
