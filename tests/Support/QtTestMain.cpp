// The main of test programs that need widgets: an application on the offscreen platform, so the
// tests run without a display.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Whatever the machine's locale, the system's language is Russian, which the tests expect.
  qputenv("LANGUAGE", "");
  qputenv("LC_ALL", "C.UTF-8");
  // No test keeps backups or journal lines in the user's own data folder; a test that looks
  // at them gives itself a folder of its own.
  const QTemporaryDir Data;
  if (!Data.isValid()) return 1;
  qputenv("XDG_DATA_HOME", Data.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // A desktop's screen rather than the platform's own 800 x 600, which the window fits itself
    // into; a test of other screens runs a program of its own.
    QFile Screen(Data.filePath("screen.json"));
    if (!Screen.open(QIODevice::WriteOnly) ||
        Screen.write(R"({"screens": [{"name": "desktop", "width": 1920, "height": 1080}]})") < 0)
      return 1;
    Screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + Screen.fileName().toLocal8Bit());
  }
  QApplication Application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
