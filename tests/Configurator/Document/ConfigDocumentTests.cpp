/*
 * Drives TConfigDocument through a scripted user and a headless configurator to check the
 * document's lifecycle: starting as the default document, saving, save-as, opening, loading
 * damaged or unreadable files, creating from a template, resetting and writing to the unit. Each
 * test gets a fresh temporary folder, and the fixture resets the document before the test body
 * runs. TScriptedUser hands the document queued answers and file choices and records every
 * question, message, dialog and title it is shown. Tests then check those records together with
 * the image bytes held by TConfigAccessor and its Changed flag.
 */
#include "Support/EditorFixture.h"

#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Pages/FormInputs.h"

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelmar {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

// Answers questions and file dialogs from a script and records what the user was shown.
class TScriptedUser : public IDocumentUser {
public:
  // Records the question text verbatim and answers with the next queued answer; when the queue is
  // empty it answers anCancel, so a question the test did not script abandons the action.
  TAnswer AskYesNoCancel(const std::string& AText) override {
    Questions.push_back(AText);
    return Pop(Answers, anCancel);
  }
  void ShowInformation(const std::string& AText) override { Messages.push_back(AText); }
  // Open and save dialogs are recorded as their arguments joined with '|', the form tests compare
  // against, e.g. "Открыть|<folder>/|720|*.720".
  std::optional<std::string> ChooseFileToOpen(const std::string& ATitle, const std::string& AFolder,
                                              const std::string& AFilter) override {
    Dialogs.push_back(ATitle + "|" + AFolder + "|" + AFilter);
    // Open and save dialogs draw from the same Files queue; when it is empty the dialog counts as
    // cancelled.
    return Pop(Files, std::optional<std::string>());
  }
  std::optional<std::string> ChooseFileToSave(const std::string& ATitle, const std::string& AFolder,
                                              const std::string& AFilter,
                                              const std::string& AExtension) override {
    // A save dialog adds the default extension as a fourth field, e.g. "Сохранить
    // как||720|*.720|720" when there is no folder yet.
    Dialogs.push_back(ATitle + "|" + AFolder + "|" + AFilter + "|" + AExtension);
    return Pop(Files, std::optional<std::string>());
  }
  // Only the latest title is kept, since tests check the title as it stands after an action.
  void SetTitle(const std::string& ATitle) override { Title = ATitle; }

  // Consumed front to back, one answer per AskYesNoCancel call.
  std::deque<TAnswer> Answers;
  std::deque<std::optional<std::string>> Files; // nullopt: the dialog is cancelled
  // Everything the document showed, in the order shown.
  std::vector<std::string> Questions, Messages, Dialogs;
  std::string Title;

private:
  // Returns and removes the front element, or ADefault when the queue is empty; the front is
  // copied out before pop_front destroys it.
  template <class T> static T Pop(std::deque<T>& AQueue, T ADefault) {
    if (AQueue.empty()) return ADefault;
    T Front = AQueue.front();
    AQueue.pop_front();
    return Front;
  }
};

// The whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& APath, const std::string& ABytes) {
  // The temporary stream truncates or creates the file and is flushed and closed at the end of the
  // statement.
  std::ofstream(APath, std::ios::binary | std::ios::trunc) << ABytes;
}

class Document : public testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs and separate tests out of each other's
    // folders; leftovers from an earlier run of the same name are removed first.
    Folder =
        fs::temp_directory_path() / ("zelmar-doc-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Configurator.GetForm<TFormInputs>();
    Doc.ResetToDefaults(); // as at start without a file
  }
  void TearDown() override { fs::remove_all(Folder); }

  // Full path of a file in this test's folder, as a string because the document API takes strings.
  std::string Path(const char* AName) const { return (Folder / AName).string(); }
  // A change the user makes on the page.
  void Edit() { Controls.SpinEdit("InputTrigger1").SetValue(1.5); }
  // A copy of the configuration bytes, so a test can compare images taken before and after an
  // action.
  std::string Image() const { return std::string(Config.Data().begin(), Config.Data().end()); }

  fs::path Folder;
  TConfigAccessor Config;
  THeadlessControls Controls;
  // Members are built in declaration order, so Config and Controls exist before the configurator
  // that is given them, and the configurator before the document.
  TConfigurator Configurator{Config, Controls};
  TScriptedUser User;
  TConfigDocument Doc{Configurator, User};
};

TEST_F(Document, StartsAsTheDefaultDocument) {
  // The default document shows a fixed label instead of a path, and the title carries no file
  // name.
  EXPECT_EQ(Doc.ConfigFileName(), "По умолчанию");
  EXPECT_EQ(User.Title, "Конфигуратор Zelmar720");
  EXPECT_TRUE(Config.Defaults());
  EXPECT_TRUE(User.Questions.empty());
}

TEST_F(Document, SavingTheDefaultDocumentAsksForANameAndCancelWritesNothing) {
  // With no file yet, Save has to ask for a name; cancelling that dialog writes nothing and keeps
  // the edit unsaved.
  Edit();
  User.Files = {std::nullopt};
  Doc.Save();
  EXPECT_TRUE(Doc.ActionCanceled());
  EXPECT_EQ(User.Dialogs, std::vector<std::string>{"Сохранить как||720|*.720|720"});
  EXPECT_TRUE(fs::is_empty(Folder));
  EXPECT_TRUE(Config.Changed());
}

TEST_F(Document, OpenAndResetAreAbandonedWhenTheirSaveIsCancelled) {
  Edit();
  const std::string Edited = Image();
  // Traced: Open's question gets Yes, its save dialog is cancelled, so Open stops before its own
  // dialog; the first reset goes the same way; the second reset gets Cancel at the question
  // itself.
  User.Answers = {anYes, anYes, anCancel};
  User.Files = {std::nullopt, std::nullopt};
  Doc.Open();
  EXPECT_TRUE(Doc.ActionCanceled());
  Doc.ResetToDefaults();
  EXPECT_TRUE(Doc.ActionCanceled());
  Doc.ResetToDefaults(); // Cancel at the question itself
  EXPECT_TRUE(Doc.ActionCanceled());
  EXPECT_EQ(User.Questions, std::vector<std::string>(3, "Конфигурация была изменена. Сохранить?"));
  EXPECT_EQ(User.Dialogs.size(), 2u) << "only the save dialogs, no open dialog";
  EXPECT_EQ(Image(), Edited);
  EXPECT_TRUE(Config.Changed());
}

TEST_F(Document, SaveAsThenLoadGivesTheSameImageAndNoNotice) {
  Edit();
  const std::string Saved = Image();
  User.Files = {Path("car.720")};
  Doc.SaveAs();
  EXPECT_FALSE(Config.Changed());
  EXPECT_EQ(ReadFile(Path("car.720")), Saved);
  EXPECT_EQ(User.Title, "Конфигуратор Zelmar720 - \"" + Path("car.720") + "\"");
  // The saved file's folder, with a trailing slash, becomes the starting folder of the next open
  // dialog, as the last check shows.
  EXPECT_EQ(Doc.ConfigurationsFolder(), Folder.string() + "/");
  EXPECT_EQ(fs::directory_iterator(Folder)->path().filename(), "car.720") << "no temporary left";

  Controls.SpinEdit("InputTrigger1").SetValue(4.5);
  ASSERT_NE(Image(), Saved);
  // No discards the 4.5 edit, so the file is loaded without being saved over first.
  User.Answers = {anNo};
  User.Files = {Path("car.720")};
  Doc.Open();
  EXPECT_EQ(Image(), Saved);
  EXPECT_FALSE(Config.Changed());
  // A well-formed file loads without the correction notice.
  EXPECT_TRUE(User.Messages.empty());
  EXPECT_EQ(User.Dialogs.back(), "Открыть|" + Folder.string() + "/|720|*.720");
}

TEST_F(Document, SaveWithAnUnchangedImageWritesNothing) {
  User.Files = {Path("car.720")};
  Edit();
  // The first Save writes car.720 through the queued dialog answer.
  Doc.Save();
  WriteFile(Path("car.720"), "someone else's bytes");
  // No edit since the first Save, so this one must not write; otherwise the foreign bytes written
  // just before would be overwritten.
  Doc.Save();
  EXPECT_EQ(ReadFile(Path("car.720")), "someone else's bytes");
}

TEST_F(Document, ChangedDocumentQuestionNamesTheFileOnly) {
  User.Files = {Path("car.720")};
  Edit();
  Doc.SaveAs();
  Edit();
  // Edit repeats the 1.5 already saved, so the 2.5 is what makes the image differ from the file.
  Controls.SpinEdit("InputTrigger1").SetValue(2.5);
  User.Answers = {anYes};
  Doc.AskSaveChanges();
  // The question names the file by its last path component only.
  EXPECT_EQ(User.Questions,
            std::vector<std::string>{"Конфигурация \"car.720\" была изменена. Сохранить?"});
  EXPECT_FALSE(Config.Changed());
  EXPECT_EQ(ReadFile(Path("car.720")), Image());
}

TEST_F(Document, DamagedFileIsCorrectedWithOneNoticeAndCountsAsChanged) {
  std::string Bytes = Image();
  Bytes[5016] = 0;                     // input delay below its minimum
  Bytes[4835] = '\xFF';                // board voltage far above its maximum
  Bytes[4810] = static_cast<char>(40); // input mode beyond the list
  Bytes += "trailing bytes are ignored";
  WriteFile(Path("old.720"), Bytes);

  Doc.LoadConfig(Path("old.720"));
  EXPECT_EQ(User.Messages, std::vector<std::string>{kCorrectedMessage});
  // The corrected image no longer matches the file on disk, so the document counts as changed and
  // will prompt to save.
  EXPECT_TRUE(Config.Changed());
  // Each out-of-range value is replaced by an in-range one: 0 becomes 10, 40 becomes 0 and 0xFF
  // becomes 90.
  EXPECT_EQ(Config.Data()[5016], 10);
  EXPECT_EQ(Config.Data()[4810], 0);
  EXPECT_EQ(Config.Data()[4835], 90);
  EXPECT_EQ(Doc.ConfigFileName(), Path("old.720"));
}

TEST_F(Document, UnreadableOrShortFilesLeaveDocumentAndImageAsTheyWere) {
  Edit();
  const std::string Before = Image();
  WriteFile(Path("short.720"), std::string(100, '\x01'));
  WriteFile(Path("empty.720"), "");
  fs::create_directory(Path("folder.720"));
  // Opening a FIFO for reading blocks until a writer appears, so this case finishes only if the
  // load refuses it before opening.
  ASSERT_EQ(::mkfifo(Path("pipe.720").c_str(), 0600), 0);
  const struct {
    const char* Name;
    const char* Reason;
  } Cases[] = {
      {"short.720", "100 байт вместо 8192"},        {"empty.720", "0 байт вместо 8192"},
      {"missing.720", "No such file or directory"}, {"folder.720", "Is a directory"},
      {"pipe.720", "не является обычным файлом"}, // never waited on
  };
  for (const auto& Case : Cases) {
    try {
      Doc.LoadConfig(Path(Case.Name));
      ADD_FAILURE() << Case.Name << " was accepted";
    } catch (const TDocumentError& E) {
      // Each error text must carry both the specific reason and the file's name.
      EXPECT_NE(std::string(E.what()).find(Case.Reason), std::string::npos) << E.what();
      EXPECT_NE(std::string(E.what()).find(Case.Name), std::string::npos) << E.what();
    }
    // A failed load leaves the unsaved edit, its Changed flag and the default document's name as
    // they were.
    EXPECT_EQ(Image(), Before) << Case.Name;
    EXPECT_TRUE(Config.Changed()) << Case.Name;
    EXPECT_EQ(Doc.ConfigFileName(), "По умолчанию") << Case.Name;
  }
  EXPECT_TRUE(User.Messages.empty());
}

// A new document from a file (a template) holds its image but no file; asked about unsaved edits
// first, and a file that does not load leaves everything as it was.
TEST_F(Document, ANewDocumentFromAFileHasItsImageButNoFile) {
  Edit();
  const std::string Kept = Image();
  User.Files = {Path("template.720")};
  Doc.SaveAs();
  WriteFile(Path("short.720"), std::string(100, '\x01'));
  Controls.SpinEdit("InputTrigger1").SetValue(2.0);
  const std::string Edited = Image();

  // No answers the unsaved-edits question; the short file then fails to load and image, Changed
  // flag and file name all stay.
  User.Answers = {anNo};
  EXPECT_THROW(Doc.NewFromFile(Path("short.720")), TDocumentError);
  EXPECT_EQ(Image(), Edited);
  EXPECT_TRUE(Config.Changed());
  EXPECT_EQ(Doc.ConfigFileName(), Path("template.720"));
  // Cancel at the question stops before any load, making two questions in all so far.
  User.Answers = {anCancel};
  Doc.NewFromFile(Path("template.720"));
  EXPECT_TRUE(Doc.ActionCanceled());
  EXPECT_EQ(Image(), Edited);
  EXPECT_EQ(User.Questions.size(), 2u);

  // After No the template's image is loaded, yet the document is a default one, so its title
  // carries no file name.
  User.Answers = {anNo};
  Doc.NewFromFile(Path("template.720"));
  EXPECT_FALSE(Doc.ActionCanceled());
  EXPECT_EQ(Image(), Kept);
  EXPECT_TRUE(Doc.IsDefaultDocument());
  EXPECT_EQ(User.Title, "Конфигуратор Zelmar720");
  // Its save asks for a file: the template is never written over.
  Controls.SpinEdit("InputTrigger1").SetValue(2.0);
  User.Files = {std::nullopt};
  Doc.Save();
  EXPECT_TRUE(Doc.ActionCanceled());
  EXPECT_EQ(ReadFile(Path("template.720")), Kept);
}

// Writing to the unit takes a copy and leaves the edits unsaved until the unit has them all; a
// failed write, or an edit made while it ran, keeps the prompt to save.
TEST_F(Document, OnlyASucceededUnitWriteOfTheWholeImageClearsTheChange) {
  Edit();
  // Sent is a copy taken now; once the 2.5 edit follows, reporting Sent as written no longer
  // matches the image and clears nothing.
  const std::vector<std::uint8_t> Sent = Doc.ImageForUnit();
  EXPECT_EQ(std::string(Sent.begin(), Sent.end()), Image());
  EXPECT_TRUE(Config.Changed());                    // the write has only begun
  Controls.SpinEdit("InputTrigger1").SetValue(2.5); // edited while it runs
  Doc.UnitWriteSucceeded(Sent);
  EXPECT_TRUE(Config.Changed());
  // A fresh copy equals the current image, so reporting it as written clears the change.
  Doc.UnitWriteSucceeded(Doc.ImageForUnit());
  EXPECT_FALSE(Config.Changed());
}

TEST_F(Document, FailedSaveKeepsTheOldFileAndTheChanges) {
  User.Files = {Path("car.720")};
  Edit();
  Doc.SaveAs();
  const std::string OnDisk = ReadFile(Path("car.720"));
  ::chmod(Path("car.720").c_str(), 0640);
  Controls.SpinEdit("InputTrigger1").SetValue(2.5);

  // The disk takes no more than 100 bytes from us now (root is not spared this limit).
  struct sigaction Ignore {
  }, Previous{};
  // SIGXFSZ is ignored so that exceeding the size limit makes the write fail with an error instead
  // of killing the test process; the handler and the limit are restored right after the save.
  Ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &Ignore, &Previous);
  rlimit Limit{}, Saved{};
  ::getrlimit(RLIMIT_FSIZE, &Saved);
  Limit = Saved;
  // Only the soft limit is lowered, which lets the process raise it back afterwards.
  Limit.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &Limit);
  EXPECT_THROW(Doc.Save(), TDocumentError);
  ::setrlimit(RLIMIT_FSIZE, &Saved);
  ::sigaction(SIGXFSZ, &Previous, nullptr);

  EXPECT_EQ(ReadFile(Path("car.720")), OnDisk);
  EXPECT_TRUE(Config.Changed()) << "the changes are still unsaved";
  // Only car.720 remains: the failed save removed its temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1)
      << "no temporary left";

  Doc.Save(); // the disk has room again
  EXPECT_EQ(ReadFile(Path("car.720")), Image());
  EXPECT_EQ(fs::status(Path("car.720")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "the replaced file keeps its permissions";
}

TEST_F(Document, SavingThroughALinkReplacesTheFileItPointsTo) {
  User.Files = {Path("real.720")};
  Edit();
  Doc.SaveAs();
  // link.720 names real.720 by its absolute path.
  fs::create_symlink(Path("real.720"), Path("link.720"));
  Doc.LoadConfig(Path("link.720"));
  Controls.SpinEdit("InputTrigger1").SetValue(2.5);
  // The document's file is now the link; the save must write the content through it and leave the
  // link in place.
  Doc.Save();
  EXPECT_TRUE(fs::is_symlink(Path("link.720")));
  EXPECT_EQ(ReadFile(Path("real.720")), Image());
}

// Whether a document is the default one is its state, not its name: a file may be called so.
TEST_F(Document, AFileNamedLikeTheDefaultDocumentIsSavedUnderItsName) {
  const std::string FileName = Path("По умолчанию");
  WriteFile(FileName, Image());
  Doc.LoadConfig(FileName);
  EXPECT_EQ(User.Title, "Конфигуратор Zelmar720 - \"" + FileName + "\"");
  Edit();
  // Because the document was loaded from a file, Save writes to it without a dialog even though
  // the name equals the default label.
  Doc.Save();
  EXPECT_TRUE(User.Dialogs.empty()) << "no name was asked for";
  EXPECT_FALSE(Config.Changed());
  EXPECT_EQ(ReadFile(FileName), Image());

  Edit();
  Controls.SpinEdit("InputTrigger1").SetValue(2.5);
  User.Answers = {anNo};
  Doc.AskSaveChanges();
  EXPECT_EQ(User.Questions,
            std::vector<std::string>{"Конфигурация \"По умолчанию\" была изменена. Сохранить?"});
}

TEST_F(Document, FailedSaveNamesTheFileAndTheSystemsReason) {
  // root is not stopped by a 0444 mode, so the read-only case is skipped when running as root.
  const bool Root = ::geteuid() == 0;
  fs::create_directory(Path("folder.720"));
  ASSERT_EQ(::mkfifo(Path("pipe.720").c_str(), 0644), 0);
  WriteFile(Path("locked.720"), "old");
  ::chmod(Path("locked.720").c_str(), 0444);
  const struct {
    const char* Name;
    const char* Reason;
    bool Applies;
  } Cases[] = {
      // What the target is, where the system's reason would mislead ("Operation not
      // supported" for a FIFO); else what was tried and the system's reason.
      {"folder.720", "это папка, а сохранить можно только в обычный файл", true},
      {"pipe.720", "это канал (FIFO), а сохранить можно только в обычный файл", true},
      {"locked.720", "файл не открывается для записи: Permission denied", !Root}, // root may
  };
  // One edit keeps Changed set, and each refused save must leave it so.
  Edit();
  for (const auto& Case : Cases) {
    if (!Case.Applies) continue;
    try {
      Doc.SaveConfig(Path(Case.Name));
      ADD_FAILURE() << Case.Name << " was written";
    } catch (const TDocumentError& E) {
      EXPECT_EQ(std::string(E.what()),
                "Не удалось сохранить файл \"" + Path(Case.Name) + "\": " + Case.Reason);
    }
    EXPECT_TRUE(Config.Changed()) << Case.Name;
  }
  // The read-only file keeps its old content whether or not its case ran.
  EXPECT_EQ(ReadFile(Path("locked.720")), "old");
}

TEST_F(Document, ResetAfterAChangeAsksAndRestoresTheDefaultDocument) {
  User.Files = {Path("car.720")};
  Edit();
  Doc.SaveAs();
  Edit();
  Controls.SpinEdit("InputTrigger1").SetValue(3.5);
  User.Answers = {anNo};
  // No discards the edits; the reset then clears the file name, the title's file part and the
  // starting folder.
  Doc.ResetToDefaults();
  EXPECT_FALSE(Doc.ActionCanceled());
  EXPECT_EQ(Doc.ConfigFileName(), "По умолчанию");
  EXPECT_EQ(User.Title, "Конфигуратор Zelmar720");
  EXPECT_EQ(Doc.ConfigurationsFolder(), "");
  EXPECT_TRUE(Config.Defaults());
  EXPECT_EQ(Config.Data()[4811], 2);
}

} // namespace
} // namespace Zelmar
