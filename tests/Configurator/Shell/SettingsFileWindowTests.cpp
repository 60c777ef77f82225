// Settings files (JSON) opened and saved by the window beside configuration files.

#include "Configurator/Pages/FormGeneral.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

namespace Zelmar::Shell {
namespace {

// Content returns an empty string when the file cannot be opened, so a missing file fails the
// prefix check below instead of throwing.
std::string Content(const QString& APath) {
  QFile File(APath);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll().toStdString();
}

// Image copies the window's configuration bytes into a string, so that two states of the document
// can be compared with ==.
std::string Image(TMainForm& AWindow) {
  const auto& Data = AWindow.Config().Data();
  return {Data.begin(), Data.end()};
}

// The path ends in upper-case ".JSON" and the saved text is JSON, so the extension is recognised
// whatever its case.
TEST_F(MainWindow, SettingsFilesAreSavedAndOpenedByTheirExtension) {
  auto Window = Open();
  auto& Phones = *Window->Configurator().GetForm<TFormGeneral>().FНомераТелефонов;
  Phones.Phones()[0]->FNumber->SetValue(std::string("+79161234567"));
  const std::string Edited = Image(*Window);
  const QString Path = Folder.filePath("машина.JSON");
  // This one callback answers every file dialog in this test with the same path: the save below
  // and the later open. The bool argument is ignored.
  Window->User().OnChooseFile = [&](bool) -> std::optional<std::string> {
    return Path.toStdString();
  };

  Window->Actions().acSaveAs->trigger();

  ASSERT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
  const std::string Text = Content(Path);
  // rfind with a start position of 0 can only match at the very beginning, so it returns 0 exactly
  // when Text starts with this header and npos otherwise.
  EXPECT_EQ(Text.rfind("{\n  \"format\": \"zelmar720-settings\",\n  \"version\": 1,", 0), 0u)
      << Text;
  EXPECT_NE(Text.find("\"PhoneNumber1\": \"+79161234567\""), std::string::npos);
  struct stat Status {};
  // Masking st_mode with 07777 drops the file-type bits and keeps the permission, setuid, setgid
  // and sticky bits. 0600 then means read and write for the owner only.
  ASSERT_EQ(::stat(Path.toLocal8Bit().constData(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0600u) << "the password stands in it";
  EXPECT_FALSE(Window->Config().Changed());
  EXPECT_EQ(Window->Document().ConfigFileName(), Path.toStdString());

  // Edited on, then opened again without saving: the file's settings come back.
  Phones.Phones()[0]->FNumber->SetValue(std::string("+380441234567"));
  // This guards the reopen check: if the second edit left the image as it was, the comparison
  // after opening would pass without proving anything.
  ASSERT_TRUE(Image(*Window) != Edited);
  // The open goes through the same chooser, so it reads the file just saved and discards the
  // unsaved edit.
  Window->Actions().acOpen->trigger();
  EXPECT_TRUE(Boxes.empty());
  EXPECT_TRUE(Image(*Window) == Edited);
  EXPECT_EQ(Window->Document().ConfigFileName(), Path.toStdString());
  EXPECT_FALSE(Window->Config().Changed());
}

TEST_F(MainWindow, ARefusedSettingsFileIsNamedAndLeavesTheDocument) {
  auto Window = Open();
  const std::string Before = Image(*Window);
  const QString Path = Folder.filePath("bad.json");
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(
      R"({"format": "zelmar720-settings", "version": 1, "settings": {"PhoneNumber1": "абв"}})");
  File.close();
  Window->User().OnChooseFile = [&](bool) -> std::optional<std::string> {
    return Path.toStdString();
  };

  Window->Actions().acOpen->trigger();

  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkError);
  EXPECT_TRUE(Boxes[0].Text.startsWith("Не удалось открыть файл \"" + Path + "\": PhoneNumber1: "))
      << Boxes[0].Text.toStdString();
  EXPECT_TRUE(Image(*Window) == Before);
  EXPECT_TRUE(Window->Document().IsDefaultDocument());
}

// DialogFilter takes description|pattern pairs and turns each one into "description (patterns)",
// joining the pairs with ";;". For example, "720|*.720" becomes "720 (*.720)", and three pairs
// give three entries.
TEST(DialogFilter, EveryKindOfFileIsOffered) {
  EXPECT_EQ(DialogFilter("720|*.720"), "720 (*.720)");
  EXPECT_EQ(DialogFilter("720, json|*.720 *.json|720|*.720|json|*.json"),
            "720, json (*.720 *.json);;720 (*.720);;json (*.json)");
}

} // namespace
} // namespace Zelmar::Shell
