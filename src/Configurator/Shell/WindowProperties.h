#pragma once
// What the window remembers between runs (QSettings, organisation and application "Zelmar720"):
// the port, the two folders, the active page and the widths the user gave two tables' columns.
// Besides them, "VerifyWrites": whether a configuration write is read back and compared (on
// unless set false); and "BackupLimit": how many backups of a unit's configuration are kept (50
// unless set, 1 to 1000). Both are read at each job, so a change counts from the next one.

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
  static constexpr int kMinBackupLimit = 1;
  static constexpr int kMaxBackupLimit = 1000;
  static int BackupLimit();
  static void SetBackupLimit(int AValue);
};

} // namespace Zelmar::Shell
