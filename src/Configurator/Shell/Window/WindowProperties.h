#pragma once
// What the window remembers between runs (QSettings, organisation and application "Zelmar720"):
// the port, the two folders, the active page and the widths the user gave two tables' columns.
// Besides them, "VerifyWrites": whether a configuration write is read back and compared (on
// unless set false), read at each job, so a change counts from the next one. (How many backups
// are kept is saved with the backups, for the command line too: TBackupStore::SaveLimit.)

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace Zelmar::Shell {

struct TWindowProperties {
  QString PortName;
  std::optional<QString> ConfigurationsFolder; // none: never stored
  std::optional<QString> FirmwareFolder;
  int ActivePage = 0;
  // By table name; a table without an entry keeps its widths.
  QMap<QString, QList<int>> ColumnWidths;

  static TWindowProperties Load();
  void Store() const;

  static bool VerifyWrites();
  static void SetVerifyWrites(bool AValue);
  // "ShowWriteChanges": whether "Записать" first shows what it changes on the unit (on unless
  // set false), read at each write.
  static bool ShowWriteChanges();
  static void SetShowWriteChanges(bool AValue);
  // "RecordsUrl": the shared store of records (a PostgreSQL URL without a password), empty for
  // the local files.
  static QString RecordsUrl();
  static void SetRecordsUrl(const QString& AUrl);
};

} // namespace Zelmar::Shell
