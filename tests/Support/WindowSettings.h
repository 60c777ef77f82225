#pragma once
// A window test's own remembered properties, data folder and working folder: tests run side by
// side, and none may see another's settings or journal, nor a hints file of the folder it was
// started in.

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace Zelmar::Testing {

inline void UseOwnWindowSettings(const QTemporaryDir& AFolder, const char* AApplication) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, AFolder.path());
  QApplication::setOrganizationName("Zelmar720Tests");
  QApplication::setApplicationName(AApplication);
  QSettings().clear();
  QDir::setCurrent(AFolder.path()); // no hints file here: the embedded document
  // Backups and the journal of jobs too.
  qputenv("XDG_DATA_HOME", AFolder.path().toLocal8Bit());
}

} // namespace Zelmar::Testing
