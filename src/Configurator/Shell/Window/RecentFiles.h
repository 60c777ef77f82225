#pragma once
// The files last opened or saved, newest first, at most kMostRecentFiles, each once by its
// canonical path; remembered between runs (QSettings "RecentFiles") and read anew each time, so
// that two windows of the program share them.

#include <QString>
#include <QStringList>

namespace Zelmar::Shell {

inline constexpr int kMostRecentFiles = 10;

struct TRecentFiles {
  static QStringList Files();
  // AFileName becomes the newest; an older entry of the same file goes.
  static void Add(const QString& AFileName);
  static void Remove(const QString& AFileName);
};

} // namespace Zelmar::Shell
