#include "Configurator/Shell/Window/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace Zelmar::Shell {

namespace {

constexpr const char* kKey = "RecentFiles";

// The one name of a file however it was reached (a link, "..", a relative path); a file gone has
// no canonical path, and keeps its absolute one.
QString Canonical(const QString& AFileName) {
  const QFileInfo File(AFileName);
  const QString Path = File.canonicalFilePath();
  return Path.isEmpty() ? File.absoluteFilePath() : Path;
}

void Store(const QStringList& AFiles) { QSettings().setValue(kKey, AFiles); }

} // namespace

QStringList TRecentFiles::Files() {
  QStringList Files;
  for (const QString& File : QSettings().value(kKey).toStringList())
    if (!File.isEmpty() && !Files.contains(File) && Files.size() < kMostRecentFiles)
      Files.append(File);
  return Files;
}

void TRecentFiles::Add(const QString& AFileName) {
  const QString Path = Canonical(AFileName);
  QStringList Files = TRecentFiles::Files();
  Files.removeAll(Path);
  Files.prepend(Path);
  Store(Files.mid(0, kMostRecentFiles));
}

void TRecentFiles::Remove(const QString& AFileName) {
  QStringList Files = TRecentFiles::Files();
  Files.removeAll(AFileName);
  Files.removeAll(Canonical(AFileName));
  Store(Files);
}

} // namespace Zelmar::Shell
