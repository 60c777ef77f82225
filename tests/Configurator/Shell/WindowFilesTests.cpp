// The files at hand: the recent files of the "Открыть" menu and their keys, a file dropped on the
// window, and templates kept under a name.

#include "Configurator/Pages/FormGeneral.h"
#include "Configurator/Records/Templates.h"
#include "Configurator/Shell/Window/RecentFiles.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace Zelmar::Shell {
namespace {

// Copies the window's configuration bytes into a std::string, so whole images can be compared with
// each other and with what Content reads from a file.
std::string Image(TMainForm& AWindow) {
  const auto& Data = AWindow.Config().Data();
  return {Data.begin(), Data.end()};
}

// Returns the file's bytes, or an empty string when the file cannot be opened, so a missing file
// never matches a non-empty image.
std::string Content(const QString& APath) {
  QFile File(APath);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll().toStdString();
}

// Each file built here differs from the others only in its first phone number, so a test can tell
// which file the window holds by comparing images.
class WindowFiles : public MainWindow {
protected:
  // Puts phone number 1 into the image, as the user would type it.
  static void SetPhone(TMainForm& AWindow, const std::string& ANumber) {
    AWindow.Configurator().GetForm<TFormGeneral>().FНомераТелефонов->Phones()[0]->FNumber->SetValue(
        ANumber);
  }
  // A configuration file with its own phone number, written past the window's file actions.
  QString MakeFile(TMainForm& AWindow, const QString& AName, const std::string& ANumber) {
    // The number goes into the window's own image before the save, so after this call the window
    // holds the image of the file just made.
    SetPhone(AWindow, ANumber);
    const QString Path = Folder.filePath(AName);
    AWindow.Document().SaveConfig(Path.toStdString());
    // The path is returned as built, not canonical; comparisons with the recent-files list go
    // through Canonical.
    return Path;
  }
  // "Открыть" with AFile chosen.
  static void OpenByDialog(TMainForm& AWindow, const QString& AFile) {
    // The chooser ignores whether it is asked for a save and always answers AFile; AFile is
    // captured by value, so the lambda stays valid after this helper returns.
    AWindow.User().OnChooseFile = [AFile](bool) -> std::optional<std::string> {
      return AFile.toStdString();
    };
    AWindow.Actions().acOpen->trigger();
  }
  // Only visible actions count, in action order, so the result is what the menu shows.
  static QStringList MenuEntries(TMainForm& AWindow) {
    QStringList Texts;
    for (QAction* Action : AWindow.Actions().acRecentFiles)
      if (Action->isVisible()) Texts.append(Action->text());
    return Texts;
  }
  // canonicalFilePath resolves symbolic links and relative parts, and gives an empty string for a
  // file that does not exist, so it must be taken while the file is present.
  static QString Canonical(const QString& APath) { return QFileInfo(APath).canonicalFilePath(); }
};

// Twelve opens overflow the ten-entry list, and the two later opens reach files already listed by
// other paths, so those entries must move to the front rather than appear twice.
TEST_F(WindowFiles, OpenedAndSavedFilesAreListedNewestFirstOnceEachAtMostTen) {
  auto Window = Open();
  QStringList Paths;
  for (int I = 0; I < 12; ++I)
    Paths.append(MakeFile(*Window, QString("car%1.720").arg(I), "+7916000000" + std::to_string(I)));
  for (const QString& Path : Paths)
    OpenByDialog(*Window, Path);
  // The same file by another path: a symbolic link and a relative path are the file itself.
  ASSERT_TRUE(QFile::link(Paths[5], Folder.filePath("link.720")));
  OpenByDialog(*Window, Folder.filePath("link.720"));
  OpenByDialog(*Window, "./car11.720"); // the test's working folder is the folder
  ASSERT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();

  // Worked trace: opening 0..11 leaves 11,10,…,2. The link reopens 5, which moves to the front.
  // The relative path reopens 11, giving 11,5,10,9,8,7,6,4,3,2. Files 0 and 1 have fallen off.
  QStringList Expected = {Paths[11], Paths[5], Paths[10], Paths[9], Paths[8],
                          Paths[7],  Paths[6], Paths[4],  Paths[3], Paths[2]};
  for (QString& Path : Expected)
    Path = Canonical(Path);
  EXPECT_EQ(TRecentFiles::Files(), Expected);
  const QStringList Entries = MenuEntries(*Window);
  ASSERT_EQ(Entries.size(), 10);
  // Each entry starts with a mnemonic digit. The tenth entry's text is "1&0", so its mnemonic is
  // 0.
  EXPECT_EQ(Entries[0], "&1  " + Expected[0]);
  EXPECT_EQ(Entries[9], "1&0  " + Expected[9]);
  // The tenth entry carries no shortcut key.
  EXPECT_TRUE(Window->Actions().acRecentFiles[9]->shortcut().isEmpty());

  // Saved "as": the new file is the newest.
  Window->User().OnChooseFile = [&](bool) -> std::optional<std::string> {
    return Folder.filePath("saved.720").toStdString();
  };
  // A new name saved "as" goes to the front, and the oldest entry drops, so the count stays at
  // ten.
  Window->Actions().acSaveAs->trigger();
  EXPECT_EQ(TRecentFiles::Files().front(), Canonical(Folder.filePath("saved.720")));
  EXPECT_EQ(TRecentFiles::Files().size(), 10);
  // Remembered for the next window.
  auto Next = Open();
  // A window opened afterwards shows the same newest entry, so the list outlives the window that
  // built it.
  EXPECT_EQ(MenuEntries(*Next).front(), "&1  " + Canonical(Folder.filePath("saved.720")));
}

TEST_F(WindowFiles, CtrlDigitOpensItsEntryAsOpenDoesAskingFirst) {
  auto Window = Open();
  const QString First = MakeFile(*Window, "first.720", "+79160000001");
  const QString Second = MakeFile(*Window, "second.720", "+79160000002");
  // Taken right after second.720 was written, so this is the image that file holds.
  const std::string SecondImage = Image(*Window);
  OpenByDialog(*Window, Second);
  // Opened in this order, the list holds first.720 as entry 1 and second.720 as entry 2, which
  // Ctrl+2 picks.
  OpenByDialog(*Window, First); // entries: first, second
  // Key clicks reach the window's shortcuts only once it is the active window.
  QApplication::setActiveWindow(Window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));

  SetPhone(*Window, "+79169999999"); // an unsaved edit
  const std::string Edited = Image(*Window);
  Answer = anCancel;
  // Cancel abandons the open: the edited image and the current file name both stay.
  QTest::keyClick(Window.get(), Qt::Key_2, Qt::ControlModifier);
  ASSERT_EQ(Questions.size(), 1u) << "the unsaved edit is asked about first";
  EXPECT_EQ(Image(*Window), Edited);
  EXPECT_EQ(Window->Document().ConfigFileName(), First.toStdString());

  Answer = anNo;
  QTest::keyClick(Window.get(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(Questions.size(), 2u);
  EXPECT_EQ(Image(*Window), SecondImage);
  // An open from the list sets the canonical path as the file name. The dialog open earlier kept
  // First exactly as given.
  EXPECT_EQ(Window->Document().ConfigFileName(), Canonical(Second).toStdString());
  EXPECT_FALSE(Window->Config().Changed());
  EXPECT_EQ(TRecentFiles::Files().front(), Canonical(Second)) << "opened: the newest now";

  // A key past the list's end does nothing.
  QTest::keyClick(Window.get(), Qt::Key_5, Qt::ControlModifier);
  // Only two entries exist, so Ctrl+5 finds no entry: no question, no message and the same file.
  EXPECT_EQ(Window->Document().ConfigFileName(), Canonical(Second).toStdString());
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(WindowFiles, AFileGoneSinceIsDroppedFromTheListSayingSo) {
  auto Window = Open();
  const QString Kept = MakeFile(*Window, "kept.720", "+79160000001");
  const QString Gone = MakeFile(*Window, "gone.720", "+79160000002");
  OpenByDialog(*Window, Kept);
  OpenByDialog(*Window, Gone);
  const std::string Before = Image(*Window);
  ASSERT_TRUE(QFile::remove(Gone));

  // Entry 0 is gone.720, the newest one opened.
  Window->Actions().acRecentFiles[0]->trigger();

  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkError);
  // Once gone.720 is deleted, its canonical path can no longer be computed. It is rebuilt from
  // kept.720's canonical path, because both files share one folder.
  EXPECT_TRUE(Boxes[0].Text.contains(Canonical(Kept).replace("kept", "gone")))
      << Boxes[0].Text.toStdString();
  // Only the missing file's entry is removed; kept.720 stays listed.
  EXPECT_EQ(TRecentFiles::Files(), QStringList{Canonical(Kept)});
  EXPECT_EQ(MenuEntries(*Window), QStringList{"&1  " + Canonical(Kept)});
  EXPECT_EQ(Image(*Window), Before) << "the document stays";
  EXPECT_TRUE(Questions.empty()) << "nothing to ask about for a file that is not there";
}

TEST_F(WindowFiles, TheOpenMenuHoldsTheRecentFilesAndTheTemplates) {
  auto Window = Open();
  const QString File = MakeFile(*Window, "car.720", "+79160000001");
  OpenByDialog(*Window, File);
  const auto* OpenButton = Window->findChild<QToolButton*>("OpenButton");
  const auto* SaveAsButton = Window->findChild<QToolButton*>("SaveAsButton");
  // The buttons are looked up by object name. The ASSERT stops the test before a missing button or
  // menu is dereferenced below.
  ASSERT_TRUE(OpenButton && OpenButton->menu() && SaveAsButton && SaveAsButton->menu());
  EXPECT_EQ(OpenButton->defaultAction(), Window->Actions().acOpen);
  const QList<QAction*> Entries = OpenButton->menu()->actions();
  EXPECT_TRUE(Entries.contains(Window->Actions().acNewFromTemplate));
  EXPECT_TRUE(Entries.contains(Window->Actions().acRecentFiles[0]));
  EXPECT_TRUE(SaveAsButton->menu()->actions().contains(Window->Actions().acSaveAsTemplate));
}

// A drag of AUrls entering the window and dropped on it: whether the window took it.
bool Drop(TMainForm& AWindow, const QList<QUrl>& AUrls) {
  // Both events point at this stack object. sendEvent delivers them synchronously, so it outlives
  // them.
  QMimeData Data;
  Data.setUrls(AUrls);
  const QPoint At = AWindow.rect().center();
  QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&AWindow, &Enter);
  // As with a real drag, a drag refused on entering never gets a drop; false then means the window
  // refused it.
  if (!Enter.isAccepted()) return false;
  QDropEvent Dropped(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&AWindow, &Dropped);
  return Dropped.isAccepted();
}

TEST_F(WindowFiles, AFileDroppedOnTheWindowOpensAsOpenWould) {
  auto Window = Open();
  const QString Config = MakeFile(*Window, "car.720", "+79160000001");
  const std::string ConfigImage = Image(*Window);
  Window->User().OnChooseFile = [&](bool) -> std::optional<std::string> {
    // The upper-case extension checks that the settings file is recognised whatever the case of
    // its extension.
    return Folder.filePath("car.JSON").toStdString();
  };
  SetPhone(*Window, "+79160000002");
  Window->Actions().acSaveAs->trigger();
  const QString Settings = Folder.filePath("car.JSON");
  const std::string SettingsImage = Image(*Window);
  // Creates an empty file of an unknown kind; the temporary QFile closes it at the end of the
  // statement.
  QFile(Folder.filePath("notes.txt")).open(QIODevice::WriteOnly);
  // Clears the entries left by the saves above, so the front entry checked later comes from the
  // drop.
  QSettings().remove("RecentFiles");
  Window->Actions().acDefaults->trigger();
  ASSERT_TRUE(Boxes.empty());

  struct TCase {
    const char* What;
    QList<QUrl> Urls;
    bool Taken;
    const std::string* Opened; // the image the window then holds, or none: unchanged
    bool Box;                  // the drop is refused in words
  };
  const QUrl Local = QUrl::fromLocalFile(Config);
  // Five cases. A text file or a non-local URL is refused on entering, with no message. Two files
  // are taken, then refused with one message, and neither opens.
  const TCase Cases[] = {
      {"a configuration file", {Local}, true, &ConfigImage, false},
      {"a settings file, by its extension in any case",
       {QUrl::fromLocalFile(Settings)},
       true,
       &SettingsImage,
       false},
      {"a file of another kind",
       {QUrl::fromLocalFile(Folder.filePath("notes.txt"))},
       false,
       nullptr,
       false},
      {"no local file", {QUrl("https://example.org/car.720")}, false, nullptr, false},
      {"two files", {Local, QUrl::fromLocalFile(Settings)}, true, nullptr, true},
  };
  for (const TCase& Case : Cases) {
    // Each case starts from the defaults, whose image differs from both files' images, so a drop
    // that opens nothing leaves Before.
    Window->Actions().acDefaults->trigger();
    const std::string Before = Image(*Window);
    Boxes.clear();
    EXPECT_EQ(Drop(*Window, Case.Urls), Case.Taken) << Case.What;
    EXPECT_EQ(Image(*Window), Case.Opened ? *Case.Opened : Before) << Case.What;
    EXPECT_EQ(Boxes.size(), Case.Box ? 1u : 0u) << Case.What;
    if (Case.Opened) {
      // Only a drop that opened a file checks the list, whose front must be the dropped file's
      // canonical path.
      EXPECT_EQ(TRecentFiles::Files().front(), Canonical(Case.Urls.front().toLocalFile()))
          << Case.What;
    }
  }
}

TEST_F(WindowFiles, ADroppedFileAsksFirstAboutUnsavedEdits) {
  auto Window = Open();
  const QString Config = MakeFile(*Window, "car.720", "+79160000001");
  // Back to the defaults, so the document has no file of its own before the edit.
  Window->Actions().acDefaults->trigger();
  SetPhone(*Window, "+79169999999");
  const std::string Edited = Image(*Window);
  Answer = anCancel;
  // A drop cancelled at the question still counts as taken; the edited document without a file
  // stays.
  EXPECT_TRUE(Drop(*Window, {QUrl::fromLocalFile(Config)}));
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Image(*Window), Edited);
  EXPECT_TRUE(Window->Document().IsDefaultDocument());
}

TEST_F(WindowFiles, ATemplateIsKeptUnderItsNameAndStartsAnUntitledDocument) {
  auto Window = Open();
  const QString File = MakeFile(*Window, "car.720", "+79160000001");
  OpenByDialog(*Window, File);
  const std::string Kept = Image(*Window);
  std::vector<QString> Labels;
  // Records each label the name prompt shows; the returned text is the template's name.
  Window->User().OnAskText = [&](const QString& ALabel) -> std::optional<QString> {
    Labels.push_back(ALabel);
    return "Лада Веста";
  };

  Window->Actions().acSaveAsTemplate->trigger();

  // The template is expected as a .720 file, named after the template, under the templates folder
  // inside the test folder.
  const QString Path = Folder.filePath("Zelmar720/templates/Лада Веста.720");
  EXPECT_EQ(Content(Path), Kept);
  EXPECT_EQ(Labels.size(), 1u);
  EXPECT_EQ(Window->Document().ConfigFileName(), Canonical(File).toStdString())
      << "the document keeps its own file";

  // The same name again: asked; "no" keeps the template as it was, "yes" replaces it.
  SetPhone(*Window, "+79160000002");
  Answer = anNo;
  Window->Actions().acSaveAsTemplate->trigger();
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_TRUE(Questions[0].contains("Лада Веста"));
  // "No" to the overwrite question leaves the file with the old image, though the window's image
  // changed.
  EXPECT_EQ(Content(Path), Kept);
  Answer = anYes;
  Window->Actions().acSaveAsTemplate->trigger();
  // Taken after the "yes" save, so it holds the second phone number, now also the template's
  // content.
  const std::string Replaced = Image(*Window);
  EXPECT_EQ(Content(Path), Replaced);

  // A new document from it: asked about the unsaved edit first, then untitled with its settings.
  SetPhone(*Window, "+79160000003");
  // Cleared, so the count below covers only the question asked before the new document.
  Questions.clear();
  Answer = anNo;
  QStringList Offered;
  Window->User().OnChooseItem = [&](const QString&,
                                    const QStringList& AItems) -> std::optional<QString> {
    Offered = AItems;
    return "Лада Веста";
  };
  Window->Actions().acNewFromTemplate->trigger();
  EXPECT_EQ(Offered, QStringList{"Лада Веста"});
  EXPECT_EQ(Questions.size(), 1u);
  // Answering "no" drops the third edit, and the new document takes the replaced template's image.
  EXPECT_EQ(Image(*Window), Replaced);
  EXPECT_TRUE(Window->Document().IsDefaultDocument());
  EXPECT_FALSE(Window->History().CanUndo()) << "a new document";
  ASSERT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
  // Its save asks for a file: the template stays as it is.
  bool AskedForFile = false;
  Window->User().OnChooseFile = [&](bool ASave) -> std::optional<std::string> {
    AskedForFile = ASave;
    return Folder.filePath("new.720").toStdString();
  };
  SetPhone(*Window, "+79160000004");
  Window->Actions().acSave->trigger();
  EXPECT_TRUE(AskedForFile);
  // The first save of the untitled document goes to the chosen new.720; the template file keeps
  // its replaced image.
  EXPECT_EQ(Content(Path), Replaced);
  EXPECT_EQ(Content(Folder.filePath("new.720")), Image(*Window));
}

TEST_F(WindowFiles, TemplateNamesAndTemplatesMissingAreSaidInWords) {
  auto Window = Open();
  // None kept yet: said, and nothing asked.
  bool Chose = false;
  Window->User().OnChooseItem = [&](const QString&, const QStringList&) -> std::optional<QString> {
    Chose = true;
    return std::nullopt;
  };
  // With no template kept, the chooser is never shown. The message names the save-as-template
  // action by its icon text.
  Window->Actions().acNewFromTemplate->trigger();
  EXPECT_FALSE(Chose);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_TRUE(Boxes[0].Text.contains(Window->Actions().acSaveAsTemplate->iconText()));

  // A name that would leave the folder is refused, and nothing is written.
  for (const QString& Bad : {QString("../escape"), QString(".."), QString("")}) {
    // Each refused name yields exactly one error message.
    Boxes.clear();
    Window->User().OnAskText = [&](const QString&) -> std::optional<QString> { return Bad; };
    Window->Actions().acSaveAsTemplate->trigger();
    ASSERT_EQ(Boxes.size(), 1u) << Bad.toStdString();
    EXPECT_EQ(Boxes[0].Kind, mkError);
  }
  // "../escape" resolved from the templates folder would land here; the file must not exist.
  EXPECT_FALSE(QFileInfo::exists(Folder.filePath("Zelmar720/escape.720")));
  EXPECT_TRUE(TTemplateStore().List().empty());
  // Cancelled: nothing.
  Boxes.clear();
  // An empty optional from the prompt means the user cancelled: no message and no template.
  Window->User().OnAskText = [](const QString&) -> std::optional<QString> { return std::nullopt; };
  Window->Actions().acSaveAsTemplate->trigger();
  EXPECT_TRUE(Boxes.empty());
  EXPECT_TRUE(TTemplateStore().List().empty());
}

} // namespace
} // namespace Zelmar::Shell
