// The unit against the document in the window: the read as a job, the dialog of differing
// settings and what taking some of them does to the document; against the stand-in unit.

#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Shell/Dialogs/UnitDiffDialog.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <sstream>

namespace Zelmar::Shell {
namespace {

using TImage = std::vector<std::uint8_t>;

// The window's configuration bytes are copied into a vector so they can be compared with File and
// UnitImage.
TImage Image(TMainForm& AWindow) {
  return {AWindow.Config().Data().begin(), AWindow.Config().Data().end()};
}

// The pages over an image as a load leaves them, with their settings.
struct TLoaded {
  // The image is read through a stream into a fresh set of headless pages, the pages are updated
  // from it, and then the list of settings is taken.
  explicit TLoaded(const TImage& AImage) {
    std::istringstream Stream(std::string(AImage.begin(), AImage.end()));
    Pages.Config.Read(Stream);
    Pages.Configurator.Update();
    All = Settings(Pages);
  }
  const TSetting& operator[](const std::string& AName) const {
    const TSetting* Found = FindSetting(All, AName);
    // An unknown name throws rather than returning null, so a misspelled setting name fails the
    // test at once.
    if (!Found) throw std::invalid_argument("no setting " + AName);
    return *Found;
  }
  TImage Image() const { return {Pages.Config.Data().begin(), Pages.Config.Data().end()}; }

  THeadlessPages Pages;
  std::vector<TSetting> All;
};

class UnitDiff : public MainWindow {
protected:
  void SetUp() override {
    MainWindow::SetUp();
    // The document file is built from the factory defaults. The unit's image is the same image
    // with three settings entered differently.
    THeadlessPages Factory;
    Factory.Configurator.MakeAsDefault();
    File.assign(Factory.Config.Data().begin(), Factory.Config.Data().end());
    Write(FilePath(), File);
    // The unit differs from the file in three settings, two of them in one byte (output 2's
    // mode and movement condition).
    TLoaded Unit(File);
    Unit["OutputMode2"].Enter("Блокировка");
    Unit["OutputCondition.2"].Enter("Сработка в движении разово");
    Unit["Sms.3"].Enter("Проверка связи");
    UnitImage = Unit.Image();
  }
  QString FilePath() const { return Folder.filePath("document.720"); }
  static void Write(const QString& APath, const TImage& AImage) {
    QFile Out(APath);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(reinterpret_cast<const char*>(AImage.data()), static_cast<qint64>(AImage.size()));
  }
  // The window over the file, attached to a unit holding AUnit.
  std::unique_ptr<TMainForm> OpenAgainst(const TImage& AUnit,
                                         Simulator::TUnitOptions AOptions = {}) {
    // unit.img is written before the window attaches, so the attached unit holds AUnit.
    Write(Folder.filePath("unit.img"), AUnit);
    auto Window = Open({FilePath()});
    EXPECT_TRUE(Started);
    Attach(*Window, AOptions);
    return Window;
  }
  // Runs the comparison from its action; AUse acts in the dialog as the user, if one comes.
  // Whether one came.
  bool Compare(TMainForm& AWindow, const std::function<void(TUnitDiffDialog&)>& AUse,
               const std::function<void()>& AAfterStart = {}) {
    bool Shown = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      auto* Dialog = dynamic_cast<TUnitDiffDialog*>(QApplication::activeModalWidget());
      if (!Dialog || Shown) return;
      Shown = true;
      AUse(*Dialog);
      if (Dialog->isVisible()) Dialog->reject(); // AUse failed halfway
    });
    Driver.start(10);
    AWindow.UpdateActions();
    EXPECT_TRUE(AWindow.Actions().acCompareUnit->isEnabled());
    AWindow.Actions().acCompareUnit->trigger();
    if (AAfterStart) AAfterStart();
    EXPECT_TRUE(Idle(AWindow));
    // A failed read has told its box by now; a dialog comes once the read has ended.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !AWindow.Busy() && !QApplication::activeModalWidget(); }, kWaitMs));
    return Shown;
  }
  // One entry is collected per row for the given role. Every row must have an item in that column.
  static QStringList Column(QTableWidget& ATable, int AColumn, int ARole = Qt::DisplayRole) {
    QStringList Texts;
    for (int Row = 0; Row < ATable.rowCount(); ++Row)
      Texts << ATable.item(Row, AColumn)->data(ARole).toString();
    return Texts;
  }
  static void Take(TUnitDiffDialog& ADialog, const QString& AName) {
    QTableWidget& Table = *ADialog.Table();
    // Rows are found by column 1's tooltip, which holds the setting's name. The displayed label is
    // not used for this.
    const int Row = static_cast<int>(Column(Table, 1, Qt::ToolTipRole).indexOf(AName));
    ASSERT_GE(Row, 0) << AName.toStdString();
    Table.item(Row, TUnitDiffDialog::kTakeColumn)->setCheckState(Qt::Checked);
  }
  std::vector<TJobRecord> Journal() const { return TJobJournal().Read().Records; }

  TImage File, UnitImage;
};

TEST_F(UnitDiff, ListsTheDifferingSettingsAndTakesOnlyTheChosenOne) {
  auto Window = OpenAgainst(UnitImage);
  EXPECT_TRUE(Window->OptionsButton()->menu()->actions().contains(Window->Actions().acCompareUnit));
  const QString Title = Window->windowTitle();
  std::vector<int> Progress;
  QObject::connect(Window->ProgressBar(), &QProgressBar::valueChanged,
                   [&](int AValue) { Progress.push_back(AValue); });
  const bool Shown = Compare(*Window, [](TUnitDiffDialog& ADialog) {
    QTableWidget& Table = *ADialog.Table();
    // Rows come in this order. Column 0 holds the group, column 1 the label, column 2 the
    // document's value and column 3 the unit's value. Every take box starts unchecked.
    ASSERT_EQ(Table.rowCount(), 3);
    EXPECT_EQ(Column(Table, 1, Qt::ToolTipRole),
              (QStringList{"OutputMode2", "OutputCondition.2", "Sms.3"}));
    EXPECT_EQ(Column(Table, 0), (QStringList{"Выходы", "Выходы", "SMS"}));
    EXPECT_EQ(Table.item(1, 1)->text(), "Выход 2: условие движения");
    EXPECT_EQ(Column(Table, 2), (QStringList{"Универсальный", "нет", "Капот закрыт"}));
    EXPECT_EQ(Column(Table, 3),
              (QStringList{"Блокировка", "Сработка в движении разово", "Проверка связи"}));
    EXPECT_EQ(Column(Table, TUnitDiffDialog::kTakeColumn, Qt::CheckStateRole),
              (QStringList(3, QString::number(Qt::Unchecked))))
        << "kept unless chosen";
    // Only the condition is taken, although the mode differs as well and sits in the same byte.
    Take(ADialog, "OutputCondition.2");
    ADialog.ApplyButton()->click();
  });
  ASSERT_TRUE(Shown);
  EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
  ASSERT_FALSE(Progress.empty());
  EXPECT_EQ(Progress.back(), 100) << "the read showed its progress";

  // Only the condition's bits came from the unit: the mode beside it in the same byte, and every
  // other byte, are still the file's.
  const TImage Document = Image(*Window);
  const TLoaded Pages(Document), FromFile(File), FromUnit(UnitImage);
  EXPECT_EQ(Pages["OutputCondition.2"].Value(), FromUnit["OutputCondition.2"].Value());
  EXPECT_EQ(Pages["OutputMode2"].Value(), FromFile["OutputMode2"].Value());
  EXPECT_EQ(Pages["Sms.3"].Value(), FromFile["Sms.3"].Value());
  // The condition occupies a single address with a mask M. At that address the document must equal
  // (file & ~M) | (unit & M); every other byte must equal the file. The & 0xFF is there because
  // ~Mask widens to int and would otherwise set high bits.
  const TLocation Condition = FromFile["OutputCondition.2"].Location;
  ASSERT_EQ(Condition.size(), 1u);
  for (std::size_t Address = 0; Address < kConfigSize; ++Address) {
    const std::uint8_t Mask = Address == Condition[0].Address ? Condition[0].Mask : 0;
    ASSERT_EQ(Document[Address] & ~Mask & 0xFF, File[Address] & ~Mask & 0xFF) << Address;
    ASSERT_EQ(Document[Address] & Mask, UnitImage[Address] & Mask) << Address;
  }
  EXPECT_TRUE(Window->Controls().Grid("OutputConditions").CellChecked({1, 2}))
      << "the page shows it";
  EXPECT_TRUE(Window->Config().Changed());
  EXPECT_EQ(Window->windowTitle(), Title) << "still the file's document";

  // The comparison logs one successful read job, whose hash is the hash of the unit's image.
  const std::vector<TJobRecord> Records = Journal();
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_EQ(Records[0].Job, TJob::Read);
  EXPECT_TRUE(Records[0].Ok);
  EXPECT_EQ(ShownMessage(Records[0].Message), "Конфигурация успешно вычитана");
  EXPECT_EQ(Records[0].Sha256, Sha256Hex(UnitImage));
}

TEST_F(UnitDiff, TheButtonsTakeAllOrNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TUnitDiffDialog&)> Use;
    bool Taken; // all rows, else none
  };
  // Take all followed by apply gives exactly the unit's image and a changed document. Take all
  // then keep all, or a row chosen and the dialog closed, leaves the file's image untouched and
  // the document unchanged.
  const TCase Cases[] = {
      {"take all",
       [](TUnitDiffDialog& ADialog) {
         ADialog.TakeAllButton()->click();
         ADialog.ApplyButton()->click();
       },
       true},
      {"take all, then keep all",
       [](TUnitDiffDialog& ADialog) {
         ADialog.TakeAllButton()->click();
         ADialog.KeepAllButton()->click();
         ADialog.ApplyButton()->click();
       },
       false},
      {"chosen, then closed",
       [](TUnitDiffDialog& ADialog) {
         Take(ADialog, "Sms.3");
         ADialog.reject();
       },
       false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Window = OpenAgainst(UnitImage);
    ASSERT_TRUE(Compare(*Window, Case.Use));
    EXPECT_EQ(Image(*Window), Case.Taken ? UnitImage : File);
    EXPECT_EQ(Window->Config().Changed(), Case.Taken);
    EXPECT_TRUE(Boxes.empty());
  }
}

TEST_F(UnitDiff, AUnitLikeTheDocumentIsSaidToBeSo) {
  auto Window = OpenAgainst(File);
  const bool Shown = Compare(*Window, [](TUnitDiffDialog& ADialog) {
    // When the unit equals the document, the dialog still appears, but only with its caption: the
    // table and the apply button are hidden.
    EXPECT_EQ(ADialog.Caption()->text(), "Конфигурация устройства совпадает с документом");
    EXPECT_FALSE(ADialog.Table()->isVisible());
    EXPECT_FALSE(ADialog.ApplyButton()->isVisible());
    ADialog.reject();
  });
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Image(*Window), File);
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(UnitDiff, AReadThatDoesNotEndWellShowsNoDialog) {
  struct TCase {
    const char* Name;
    std::function<void(Simulator::TUnitOptions&)> Unit;
    bool Cancel;
    std::size_t Boxes; // the error's
  };
  // A silent unit gives one error box. The cancel case triggers cancel while the device is active
  // and expects no box.
  const TCase Cases[] = {
      {"silent", [](auto& AUnit) { AUnit.Silent = true; }, false, 1},
      {"cancelled", [](auto& AUnit) { AUnit.Baud = 9600; }, true, 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Boxes.clear();
    // The journal folder is removed before each case, so the journal holds only this case's single
    // failed read record.
    ASSERT_TRUE(QDir(Folder.filePath("Zelmar720")).removeRecursively()); // the journal
    Simulator::TUnitOptions Options;
    Case.Unit(Options);
    auto Window = OpenAgainst(UnitImage, Options);
    const bool Shown = Compare(
        *Window, [](TUnitDiffDialog&) {},
        [&] {
          if (!Case.Cancel) return;
          ASSERT_TRUE(Window->Device().Active());
          Window->Actions().acCancelCommand->trigger();
        });
    EXPECT_FALSE(Shown);
    ASSERT_EQ(Boxes.size(), Case.Boxes);
    if (!Boxes.empty()) {
      EXPECT_EQ(Boxes[0].Kind, mkError);
      EXPECT_EQ(Boxes[0].Text,
                "Нет связи с устройством: проверьте питание блока, кабель и выбранный порт");
    }
    EXPECT_EQ(Image(*Window), File);
    EXPECT_FALSE(Window->Config().Changed());
    const std::vector<TJobRecord> Records = Journal();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Job, TJob::Read);
    EXPECT_FALSE(Records[0].Ok);
  }
}

} // namespace
} // namespace Zelmar::Shell
