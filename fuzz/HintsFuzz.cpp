// libFuzzer harness for the hints override file: whatever the file holds, the manager is made,
// and when it refuses the file it says why and serves the embedded document whole.
//
//   hints-fuzz [corpus folder] -max_total_time=60

#include "Configurator/Core/Hints.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace Zelmar;

namespace {

// The file the manager reads; one per process, so that parallel jobs keep apart.
const QString& OverrideFile() {
  static const QString Name =
      QDir::tempPath() + QStringLiteral("/hints-fuzz-%1.xml").arg(::getpid());
  static const int Removed = std::atexit([] { QFile::remove(Name); });
  (void)Removed;
  return Name;
}

std::size_t EmbeddedCount() {
  static const std::size_t Count =
      THintsManager(OverrideFile() + QStringLiteral(".absent"), QStringLiteral("Russian")).Count();
  return Count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  {
    QFile File(OverrideFile());
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    File.write(reinterpret_cast<const char*>(AData), qint64(ASize));
  }
  const THintsManager Hints(OverrideFile(), QStringLiteral("Russian"));
  if (Hints.UsesEmbeddedDocument()) {
    if (Hints.OverrideError().isEmpty() || Hints.Count() != EmbeddedCount()) {
      std::fprintf(stderr, "refused without a reason or without the embedded hints\n");
      std::abort();
    }
  } else if (!Hints.OverrideError().isEmpty()) {
    std::abort(); // read, yet a reason to refuse it
  }
  for (const THint& Hint : Hints.Hints())
    (void)Hints.GetHint(Hint.Key);
  return 0;
}
