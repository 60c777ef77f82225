// The provisioning dialog against stand-in units: a row per port, filled as each unit ends.

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Records/Templates.h"
#include "Configurator/Shell/Dialogs/ProvisioningDialog.h"
#include "Simulator/UnitServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Zelmar::Shell {
namespace {

TImage Factory() {
  THeadlessPages Session;
  Session.Configurator.MakeAsDefault();
  return {Session.Config.Data().begin(), Session.Config.Data().end()};
}

// Three simulated units are surveyed, then a car table covering the first two is loaded and the
// third row is unticked. The first unit takes the template plus its row and succeeds. The second
// fails on its ValetCode, and the third receives no request at all. The saved report then holds a
// header and one line per ticked unit.
TEST(ProvisioningDialog, RowsShowEachUnitsOutcomeAndTheReportIsSaved) {
  QTemporaryDir Folder;
  std::vector<std::unique_ptr<Simulator::TUnitServer>> Units;
  std::vector<Communication::TCommPortRef> Ports;
  for (const char* Imei : {"100000000000001", "100000000000002", "100000000000003"}) {
    Simulator::TUnitOptions Options;
    Options.Imei = Imei;
    Units.push_back(std::make_unique<Simulator::TUnitServer>(Options));
    // Both path arguments are the server's own path, so each port reaches the one unit made for
    // it.
    Ports.push_back(
        std::make_shared<Communication::TCommPort>(Units.back()->Path(), Units.back()->Path(), 0));
  }
  // The second row's ValetCode holds a letter, which is what makes that unit's run fail. The bad
  // table's second column is one the dialog does not accept, so the caption points at row 1,
  // column 2.
  const QString Table = Folder.filePath("cars.csv"), Bad = Folder.filePath("bad.csv");
  for (const auto& [Name, Text] : {std::pair{Table, "IMEI,PhoneNumber1,ValetCode\n"
                                                    "100000000000001,+79160000001,1111\n"
                                                    "100000000000002,+79160000002,2x22\n"},
                                   std::pair{Bad, "IMEI,Nothing\n1,2\n"}}) {
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
  }
  // Showing the dialog starts a survey of the ports, and Start stays disabled until the survey
  // ends.
  TProvisioningDialog Dialog(nullptr, Ports, Factory());
  Dialog.show();
  EXPECT_TRUE(Dialog.Surveying()) << "the ports are asked who answers first";
  EXPECT_FALSE(Dialog.StartButton()->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  EXPECT_EQ(Dialog.Table()->item(0, 2)->text(), "100000000000001") << "its IMEI shown at once";
  EXPECT_FALSE(Dialog.ReportButton()->isEnabled()) << "nothing of the user's ran yet";

  // A refused table makes LoadTable return false, and the caption gives the place of the fault.
  EXPECT_FALSE(Dialog.LoadTable(Bad));
  EXPECT_TRUE(Dialog.Caption()->text().startsWith("Таблица машин не принята: строка 1, столбец 2"))
      << Dialog.Caption()->text().toStdString();
  ASSERT_TRUE(Dialog.LoadTable(Table));
  // Column 0 carries each row's tick. The request count taken next proves at the end that the
  // unticked unit was never contacted.
  Dialog.Table()->item(2, 0)->setCheckState(Qt::Unchecked); // the third unit is left out
  const std::size_t AskedThird = Units[2]->Requests().size();
  QTest::mouseClick(Dialog.StartButton(), Qt::LeftButton);
  EXPECT_TRUE(Dialog.CancelButton()->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));

  const auto Cell = [&](int ARow, int AColumn) {
    return Dialog.Table()->item(ARow, AColumn)->text().toStdString();
  };
  EXPECT_EQ(Cell(0, 2), "100000000000001");
  EXPECT_EQ(Cell(0, 4), "Конфигурация успешно записана");
  // Column 3 holds a progress bar widget rather than a text item, and a unit written to the end
  // shows 100.
  EXPECT_EQ(static_cast<QProgressBar*>(Dialog.Table()->cellWidget(0, 3))->value(), 100);
  EXPECT_EQ(Cell(1, 2), "100000000000002");
  EXPECT_EQ(Cell(1, 4).rfind("ValetCode: ", 0), 0u) << Cell(1, 4);
  EXPECT_EQ(Cell(2, 2), "") << "an unticked port is left alone";
  EXPECT_EQ(Units[2]->Requests().size(), AskedThird);
  // The summary counts only the ticked rows: two ran, one succeeded and one failed.
  EXPECT_EQ(Dialog.Caption()->text().toStdString(), "Устройств: 2, успешно: 1, с ошибкой: 1");
  const auto Memory = Units[0]->Config();
  // The expected memory is the factory image with this row's values applied by UnitImage, so one
  // comparison proves the row's fields reached the unit.
  TCarRow Row{"100000000000001", 2, {{"PhoneNumber1", "+79160000001"}, {"ValetCode", "1111"}}};
  EXPECT_TRUE(TImage(Memory.begin(), Memory.end()) == UnitImage(Factory(), &Row));
  EXPECT_FALSE(Dialog.CancelButton()->isEnabled());
  ASSERT_TRUE(Dialog.ReportButton()->isEnabled());

  const QString Report = Folder.filePath("report.csv");
  // The report is read back as UTF-8 and split into non-empty lines: a header, then one line per
  // ticked unit in row order, each with its IMEI followed by ok or failed.
  ASSERT_TRUE(Dialog.SaveReport(Report));
  QFile Saved(Report);
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  const QStringList Lines = QString::fromUtf8(Saved.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(Lines.size(), 3);
  EXPECT_TRUE(Lines[1].contains(",100000000000001,ok,"));
  EXPECT_TRUE(Lines[2].contains(",100000000000002,failed,"));
}

// Stand-in units, each on a port of its own.
struct TUnits {
  std::vector<std::unique_ptr<Simulator::TUnitServer>> Servers;
  std::vector<Communication::TCommPortRef> Ports;
  // Servers and Ports grow together, so Ports[i] is always the port opened on Servers[i]'s path.
  void Add(Simulator::TUnitOptions AOptions) {
    Servers.push_back(std::make_unique<Simulator::TUnitServer>(AOptions));
    Ports.push_back(std::make_shared<Communication::TCommPort>(Servers.back()->Path(),
                                                               Servers.back()->Path(), 0));
  }
};

// A port where nothing answers gets a reason in its status column and is left unticked. The
// answering port stays ticked, and Start is enabled for it.
TEST(ProvisioningDialog, APortWhereNoUnitAnswersIsNotTicked) {
  TUnits Units;
  Simulator::TUnitOptions Nobody;
  Nobody.Silent = true; // a board's own serial port with nothing on it
  Units.Add({});
  Units.Add(Nobody);
  TProvisioningDialog Dialog(nullptr, Units.Ports, Factory());
  Dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  EXPECT_EQ(Dialog.Table()->item(0, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(Dialog.Table()->item(1, 0)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(Dialog.Table()->item(1, 4)->text().isEmpty()) << "says why";
  EXPECT_TRUE(Dialog.StartButton()->isEnabled());
}

// While the dialog is only surveying, closing asks nothing. During a run every close goes through
// the callback, whose answer decides whether the run goes on or stops with a failed outcome. The
// 9600 baud keeps the write going long enough for both closes.
TEST(ProvisioningDialog, ClosingDuringARunAsksFirst) {
  TUnits Units;
  Simulator::TUnitOptions Slow;
  Slow.Baud = 9600; // a write of several seconds
  Units.Add(Slow);
  std::vector<QString> Asked;
  bool Stop = false;
  // The fourth argument replaces the confirmation prompt: it records each question and returns
  // Stop, where false means go on.
  TProvisioningDialog Dialog(nullptr, Units.Ports, Factory(), [&](const QString& AText) {
    Asked.push_back(AText);
    return Stop;
  });
  Dialog.show();
  Dialog.close(); // only asking who answers: closes without a word
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.isVisible(); }, 30000));
  EXPECT_TRUE(Asked.empty());

  TProvisioningDialog Again(nullptr, Units.Ports, Factory(), [&](const QString& AText) {
    Asked.push_back(AText);
    return Stop;
  });
  Again.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Again.Running(); }, 30000));
  Again.Start();
  ASSERT_TRUE(Again.Running());
  Again.close();
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_TRUE(Asked[0].contains("Прервать")) << Asked[0].toStdString();
  EXPECT_TRUE(Again.isVisible()) << "the user chose to go on";
  EXPECT_TRUE(Again.Running());
  Stop = true;
  Again.close();
  ASSERT_EQ(Asked.size(), 2u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Again.isVisible(); }, 30000));
  // The stopped unit still gets an outcome, and that outcome is not Ok.
  ASSERT_EQ(Again.Outcomes().size(), 1u);
  EXPECT_FALSE(Again.Outcomes()[0].Ok) << "stopped";
}

// A dry run lists how each unit's memory differs from the template; the diff is still non-empty
// after the run, which shows nothing was written. A real run started next clears the dry run's
// figures and list as soon as it begins.
TEST(ProvisioningDialog, ADryRunListsEachUnitsChangesAndANewRunForgetsTheLastOnesFigures) {
  TUnits Units;
  const std::vector<std::string> Imeis = {"100000000000001", "100000000000002"};
  for (const std::string& Imei : Imeis) {
    Simulator::TUnitOptions Options;
    Options.Imei = Imei;
    Units.Add(Options);
  }
  // The template arms passively; the units hold the factory settings.
  TImage Template = Factory();
  // Setting a bit of byte 5005 makes the template differ from the factory memory the units hold,
  // so every unit has something to list.
  Template[5005] |= 1;
  TProvisioningDialog Dialog(nullptr, Units.Ports, Template);
  Dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  EXPECT_FALSE(Dialog.Changes()->isVisible()) << "nothing to list yet";
  Dialog.DryRun()->setChecked(true);
  Dialog.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  EXPECT_EQ(Dialog.Caption()->text().toStdString(), "Устройств: 2, успешно: 2, с ошибкой: 0");
  ASSERT_TRUE(Dialog.Changes()->isVisible());
  const QString Listed = Dialog.Changes()->toPlainText();
  for (std::size_t I = 0; I < Imeis.size(); ++I) {
    const auto& Server = Units.Servers[I];
    const auto Memory = Server->Config();
    const std::string Diff = DiffText(FindDifferences(TImage(Memory.begin(), Memory.end()),
                                                      Template)); // as `diff UNIT TEMPLATE`
    ASSERT_NE(Diff, "");
    // Each unit's block is headed by its port path, two spaces and its IMEI, and holds the same
    // diff text the catalogue computes for unit against template.
    EXPECT_TRUE(Listed.contains(QString::fromStdString(Server->Path() + "  " + Imeis[I])));
    EXPECT_TRUE(Listed.contains(QString::fromStdString(Diff).trimmed())) << Listed.toStdString();
  }
  EXPECT_TRUE(Listed.contains("PassiveArming «Пассивная постановка»")) << Listed.toStdString();
  EXPECT_EQ(Listed.count("== Ключи и постановки =="), 2) << "one list per unit";

  Dialog.DryRun()->setChecked(false);
  Dialog.Start();
  // These checks run right after Start, before the run can end, so the clearing happens when the
  // run begins and not when it finishes.
  ASSERT_TRUE(Dialog.Running());
  EXPECT_FALSE(Dialog.Caption()->text().contains("Устройств:"))
      << "the last run's figures: " << Dialog.Caption()->text().toStdString();
  EXPECT_FALSE(Dialog.Changes()->isVisible()) << "the dry run's list is not this run's";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  EXPECT_EQ(Dialog.Caption()->text().toStdString(), "Устройств: 2, успешно: 2, с ошибкой: 0");
}

} // namespace
} // namespace Zelmar::Shell

namespace Zelmar::Shell {
namespace {

// The data folder of one test, the one before it back afterwards.
class TOwnDataFolder {
public:
  // The current value is saved, then the variable is pointed at a temporary folder that lives as
  // long as this object, and the destructor puts the saved value back. FFolder is declared first,
  // so it already exists when the constructor body reads its path.
  TOwnDataFolder() : FBefore(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", FFolder.path().toLocal8Bit());
  }
  ~TOwnDataFolder() { qputenv("XDG_DATA_HOME", FBefore); }

private:
  QTemporaryDir FFolder;
  QByteArray FBefore;
};

// Data is declared first, so the variable is redirected before the store and dialog are made and
// restored only after both are destroyed. Both saved templates are offered, but the 100-byte one
// is refused when chosen. The unit then receives the chosen template, not the open configuration.
TEST(ProvisioningDialog, ATemplateKeptUnderANameIsWrittenInsteadOfTheOpenDocument) {
  const TOwnDataFolder Data;
  TImage Kept = Factory();
  Kept[5005] |= 1; // arms passively
  const TTemplateStore Store;
  Store.Save("Веста", Kept);
  Store.Save("короткий", std::vector<std::uint8_t>(100, 0)); // no configuration
  TUnits Units;
  Units.Add({});
  TProvisioningDialog Dialog(nullptr, Units.Ports, Factory());
  Dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  QStringList Offered;
  for (int Item = 0; Item < Dialog.TemplateBox()->count(); ++Item)
    Offered.append(Dialog.TemplateBox()->itemText(Item));
  EXPECT_EQ(Offered, (QStringList{"Открытая конфигурация", "Веста", "короткий"}));

  // A template that fails to open returns false, puts the reason in the caption and keeps the box
  // at index 0.
  EXPECT_FALSE(Dialog.ChooseTemplate("короткий"));
  EXPECT_TRUE(Dialog.Caption()->text().startsWith("Шаблон не открывается: "))
      << Dialog.Caption()->text().toStdString();
  EXPECT_EQ(Dialog.TemplateBox()->currentIndex(), 0) << "the template stays the open document";
  ASSERT_TRUE(Dialog.ChooseTemplate("Веста"));
  EXPECT_EQ(Dialog.TemplateBox()->currentText(), "Веста");
  EXPECT_TRUE(Dialog.Caption()->text().startsWith("Шаблон — «Веста»;"))
      << Dialog.Caption()->text().toStdString();

  Dialog.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));
  ASSERT_EQ(Dialog.Outcomes().size(), 1u);
  EXPECT_TRUE(Dialog.Outcomes()[0].Ok) << Dialog.Outcomes()[0].Message;
  const auto Memory = Units.Servers[0]->Config();
  // The unit's memory matches the kept template, which differs from the open configuration in byte
  // 5005.
  EXPECT_TRUE(TImage(Memory.begin(), Memory.end()) == Kept);
}

} // namespace
} // namespace Zelmar::Shell
