// The provisioning dialog against stand-in units: a row per port, filled as each unit ends.

#include "Configurator/Settings/HeadlessPages.h"
#include "Configurator/Shell/ProvisioningDialog.h"
#include "Simulator/UnitServer.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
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

TEST(ProvisioningDialog, RowsShowEachUnitsOutcomeAndTheReportIsSaved) {
  QTemporaryDir Folder;
  std::vector<std::unique_ptr<Simulator::TUnitServer>> Units;
  std::vector<Communication::TCommPortRef> Ports;
  for (const char* Imei : {"100000000000001", "100000000000002", "100000000000003"}) {
    Simulator::TUnitOptions Options;
    Options.Imei = Imei;
    Units.push_back(std::make_unique<Simulator::TUnitServer>(Options));
    Ports.push_back(
        std::make_shared<Communication::TCommPort>(Units.back()->Path(), Units.back()->Path(), 0));
  }
  const QString Table = Folder.filePath("cars.csv"), Bad = Folder.filePath("bad.csv");
  for (const auto& [Name, Text] : {std::pair{Table, "IMEI,PhoneNumber1,ValetCode\n"
                                                    "100000000000001,+79160000001,1111\n"
                                                    "100000000000002,+79160000002,2x22\n"},
                                   std::pair{Bad, "IMEI,Nothing\n1,2\n"}}) {
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
  }
  TProvisioningDialog Dialog(nullptr, Ports, Factory());
  Dialog.show();

  EXPECT_FALSE(Dialog.LoadTable(Bad));
  EXPECT_TRUE(Dialog.Caption()->text().startsWith("Таблица машин не принята: строка 1, столбец 2"))
      << Dialog.Caption()->text().toStdString();
  ASSERT_TRUE(Dialog.LoadTable(Table));
  Dialog.Table()->item(2, 0)->setCheckState(Qt::Unchecked); // the third unit is left out
  QTest::mouseClick(Dialog.StartButton(), Qt::LeftButton);
  EXPECT_TRUE(Dialog.CancelButton()->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialog.Running(); }, 30000));

  const auto Cell = [&](int ARow, int AColumn) {
    return Dialog.Table()->item(ARow, AColumn)->text().toStdString();
  };
  EXPECT_EQ(Cell(0, 2), "100000000000001");
  EXPECT_EQ(Cell(0, 4), "Конфигурация успешно записана");
  EXPECT_EQ(static_cast<QProgressBar*>(Dialog.Table()->cellWidget(0, 3))->value(), 100);
  EXPECT_EQ(Cell(1, 2), "100000000000002");
  EXPECT_EQ(Cell(1, 4).rfind("ValetCode: ", 0), 0u) << Cell(1, 4);
  EXPECT_EQ(Cell(2, 2), "") << "an unticked port is left alone";
  EXPECT_TRUE(Units[2]->Requests().empty());
  EXPECT_EQ(Dialog.Caption()->text().toStdString(), "Устройств: 2, успешно: 1, с ошибкой: 1");
  const auto Memory = Units[0]->Config();
  TCarRow Row{"100000000000001", 2, {{"PhoneNumber1", "+79160000001"}, {"ValetCode", "1111"}}};
  EXPECT_TRUE(TImage(Memory.begin(), Memory.end()) == UnitImage(Factory(), &Row));
  EXPECT_FALSE(Dialog.CancelButton()->isEnabled());
  ASSERT_TRUE(Dialog.ReportButton()->isEnabled());

  const QString Report = Folder.filePath("report.csv");
  ASSERT_TRUE(Dialog.SaveReport(Report));
  QFile Saved(Report);
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  const QStringList Lines = QString::fromUtf8(Saved.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(Lines.size(), 3);
  EXPECT_TRUE(Lines[1].contains(",100000000000001,ok,"));
  EXPECT_TRUE(Lines[2].contains(",100000000000002,failed,"));
}

} // namespace
} // namespace Zelmar::Shell
