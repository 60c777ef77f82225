// The window with its records on a shared PostgreSQL database (a server of the test's own):
// the journal and backups there, a restore from there, the database away, the choice of store.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Shell/Dialogs/RecordsStoreDialog.h"
#include "Configurator/Shell/Dialogs/RestoreDialog.h"
#include "Configurator/Shell/Window/StatusPanels.h"
#include "MainWindowFixture.h"
#include "Support/PostgresServer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <unistd.h>

namespace Zelmar::Shell {
namespace {

std::string Host() {
  // The buffer starts zeroed and gethostname is given one byte less than its size, so the last
  // byte stays a terminator even when the name is cut short.
  char Name[256] = {};
  ::gethostname(Name, sizeof Name - 1);
  return Name;
}

class WindowSharedRecords : public MainWindow {
protected:
  // A fresh "records" database is created and its URL is stored under "RecordsUrl", so the window
  // opened afterwards keeps its journal and backups on this server.
  void SetUp() override {
    MainWindow::SetUp();
    Server.CreateDatabase("records");
    Url = QString::fromStdString(Server.Url("records"));
    QSettings().setValue("RecordsUrl", Url);
    // A unit's image as a load leaves it: one that a restore writes back as it is.
    std::vector<std::uint8_t> Pattern;
    // A repeating byte pattern goes through a headless load. Before holds what the load made of it
    // and is also written to unit.img as the unit's contents.
    for (std::size_t I = 0; I < kConfigSize; ++I)
      Pattern.push_back(static_cast<std::uint8_t>(I % 251));
    THeadlessPages Loaded;
    Loaded.Load(Pattern);
    Before.assign(Loaded.Config.Data().begin(), Loaded.Config.Data().end());
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(reinterpret_cast<const char*>(Before.data()), kConfigSize);
  }
  void TearDown() override {
    UseRecords(std::nullopt); // the next test's window starts on its own
    MainWindow::TearDown();
  }
  // Count gives the first column of the first row as text, so results are compared with strings
  // such as "1".
  std::string Count(const std::string& ATable) const {
    return Server.Query("records", "select count(*) from " + ATable)[0][0];
  }
  void Write(TMainForm& AWindow) {
    // Actions are updated first, so that the store action is enabled for the unit just attached.
    // Idle then waits for the job to end.
    AWindow.UpdateActions();
    AWindow.Actions().acStoreConfig->trigger();
    ASSERT_TRUE(Idle(AWindow));
  }
  // Runs the modal dialog ADialog opens with AUse acting in it as the user.
  template <class TDialog>
  void InDialog(QAction* AOpens, const std::function<void(TDialog&)>& AUse) {
    bool Used = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      auto* Dialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
      if (!Dialog || Used) return;
      Used = true;
      AUse(*Dialog);
      if (Dialog->isVisible()) Dialog->reject();
    });
    Driver.start(10);
    // If the action were disabled, trigger would open nothing and the wait would only time out.
    // Asserting first names the real cause.
    ASSERT_TRUE(AOpens->isEnabled());
    AOpens->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Used && !QApplication::activeModalWidget(); }, kWaitMs));
  }
  // The label is found by its object name, so renaming it makes this return null.
  QLabel* Waiting(TMainForm& AWindow) const { return AWindow.findChild<QLabel*>("WaitingRecords"); }

  TPostgresServer Server;
  QString Url;
  std::vector<std::uint8_t> Before;
};

TEST_F(WindowSharedRecords, AWriteIsKeptInTheSharedStoreShownThereAndRestoredFromIt) {
  auto Window = Open();
  Attach(*Window);
  Write(*Window);
  // A write produces exactly one box, one row in jobs and one in backups, and no local journal
  // file.
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkSuccess) << Boxes[0].Text.toStdString();
  EXPECT_EQ(Count("jobs"), "1");
  EXPECT_EQ(Count("backups"), "1");
  EXPECT_FALSE(QFile::exists(Folder.filePath("Zelmar720/journal.log")))
      << "nothing in this workstation's files";

  // The journal on the about page names where each job was done.
  Window->Pages()->setCurrentIndex(Window->Pages()->count() - 1);
  const auto* Journal = Window->findChild<QTableWidget*>("JobJournal");
  ASSERT_EQ(Journal->rowCount(), 1);
  // Column 6 shows where the job was done: this machine's host name followed by the database user
  // in parentheses, as stored in the jobs row.
  EXPECT_FALSE(Journal->isColumnHidden(6));
  EXPECT_EQ(Journal->item(0, 6)->text().toStdString(),
            Host() + " (" + Server.Query("records", "select username from jobs")[0][0] + ")");

  // The backup kept before the write, listed with its number and workstation, written back.
  InDialog<TRestoreDialog>(Window->Actions().acRestore, [&](TRestoreDialog& ADialog) {
    ASSERT_EQ(ADialog.List()->count(), 1);
    // The entry text must contain the backup's number, two spaces, then this host's name.
    EXPECT_TRUE(ADialog.List()->item(0)->text().contains(QString("#1  %1").arg(Host().c_str())))
        << ADialog.List()->item(0)->text().toStdString();
    ADialog.List()->setCurrentRow(0);
    EXPECT_NE(ADialog.Differences()->toPlainText(), "");
    ADialog.WriteButton()->click();
  });
  ASSERT_TRUE(Idle(*Window));
  EXPECT_EQ(Boxes.back().Kind, mkSuccess) << Boxes.back().Text.toStdString();
  EXPECT_EQ(Unit->Config(), Before) << "the unit holds its old image again";
  // The restore itself backs up the unit's image before writing, which is why there are now two
  // backups.
  EXPECT_EQ(Count("backups"), "2") << "the unit's image kept again before the restore";
}

TEST_F(WindowSharedRecords, WhileTheStoreIsAwayJobsGoOnSayingSoOnceAndWhatWaitsIsShownAndSent) {
  auto Window = Open();
  Attach(*Window);
  ASSERT_TRUE(Waiting(*Window)->isHidden());
  Server.Stop();
  Write(*Window);
  Write(*Window);
  // Two writes with the server stopped must give three boxes: the two writes' success boxes and a
  // single notice containing "недоступно".
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 3; }, kWaitMs));
  int Notices = 0;
  for (const TBox& Box : Boxes) {
    const bool Notice = Box.Kind == mkNotice && Box.Text.contains("недоступно");
    Notices += Notice ? 1 : 0;
    EXPECT_TRUE(Notice || Box.Kind == mkSuccess) << Box.Text.toStdString();
  }
  EXPECT_EQ(Notices, 1) << "said once";
  EXPECT_TRUE(Waiting(*Window)->isVisible());
  // Each write queues one job record and one backup, so two writes leave 2 × 2 = 4 waiting. After
  // the sync, the counts of 2 jobs and 2 backups match.
  EXPECT_EQ(Waiting(*Window)->text().toStdString(), "Ждут отправки в общее хранилище: 4");

  Server.Start();
  InDialog<TRecordsStoreDialog>(
      Window->Actions().acRecordsStore, [&](TRecordsStoreDialog& ADialog) {
        EXPECT_EQ(ADialog.UrlEdit()->text(), Url);
        // Once the server is back, sync sends all four records and then disables itself, since
        // nothing waits any more.
        ASSERT_TRUE(ADialog.SyncButton()->isEnabled());
        ADialog.SyncButton()->click();
        EXPECT_EQ(ADialog.Result()->text().toStdString(), "Отправлено записей: 4.");
        EXPECT_FALSE(ADialog.SyncButton()->isEnabled());
        ADialog.accept();
      });
  EXPECT_TRUE(Waiting(*Window)->isHidden());
  EXPECT_EQ(Count("jobs"), "2");
  EXPECT_EQ(Count("backups"), "2");
}

TEST_F(WindowSharedRecords, TheStoreIsChosenByAUrlWithoutAPasswordThatCanBeTried) {
  auto Window = Open();
  struct TCase {
    const char* Url;
    bool Taken;
    const char* Says; // in the result, after "Проверить соединение" or a refused OK
  };
  const std::string Live = Url.toStdString();
  const std::string WithPassword = "postgresql://postgres:Geheim@/records?host=" + Server.Folder();
  // An empty URL and an unreachable host are still accepted. Only a URL holding a password or an
  // unknown option is refused. A refused accept keeps the dialog open with its reason shown.
  const TCase Cases[] = {
      {Live.c_str(), true, "Соединение установлено"},
      {"", true, "файлах этого компьютера"},
      {"postgresql:///records?host=/nonexistent", true, "Нет соединения"},
      {WithPassword.c_str(), false, "Уберите пароль"},
      {"postgresql:///records?nosuchoption=1", false, "nosuchoption"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Url);
    TRecordsStoreDialog Dialog(Window.get(), Url);
    Dialog.UrlEdit()->setText(Case.Url);
    Dialog.CheckButton()->click();
    EXPECT_TRUE(Dialog.Result()->text().contains(Case.Says))
        << Dialog.Result()->text().toStdString();
    Dialog.show();
    Dialog.accept();
    EXPECT_EQ(Dialog.result() == QDialog::Accepted, Case.Taken);
    if (!Case.Taken) {
      EXPECT_TRUE(Dialog.Result()->text().contains(Case.Says));
    }
  }

  // Chosen through the menu: kept in the settings and used from the next job on.
  InDialog<TRecordsStoreDialog>(Window->Actions().acRecordsStore, [](TRecordsStoreDialog& ADialog) {
    ADialog.UrlEdit()->setText("");
    ADialog.accept();
  });
  EXPECT_EQ(QSettings().value("RecordsUrl").toString(), "");
  EXPECT_FALSE(Records()->Shared());
  Attach(*Window);
  Write(*Window);
  EXPECT_TRUE(QFile::exists(Folder.filePath("Zelmar720/journal.log")));
  EXPECT_EQ(Count("jobs"), "0");
}

} // namespace
} // namespace Zelmar::Shell
