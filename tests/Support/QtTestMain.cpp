// The main of test programs that need widgets: an application on the offscreen platform, so the
// tests run without a display.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Whatever the machine's locale, the system's language is Russian, which the tests expect.
  qputenv("LANGUAGE", "");
  qputenv("LC_ALL", "C.UTF-8");
  // No test keeps backups or journal lines in the user's own data folder; a test that looks
  // at them gives itself a folder of its own.
  const QTemporaryDir Data;
  if (!Data.isValid()) return 1;
  qputenv("XDG_DATA_HOME", Data.path().toLocal8Bit());
  QApplication Application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
