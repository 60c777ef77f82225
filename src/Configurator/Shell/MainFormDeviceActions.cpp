// The window's device actions: choosing the port, and the commands it runs through the
// connection, each bound to the handlers that show its progress, result and end.

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandOneStep.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Settings/Corrections.h"
#include "Configurator/Shell/AccelTune.h"
#include "Configurator/Shell/MainForm.h"
#include "Configurator/Shell/WindowProperties.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <sstream>

namespace Zelmar::Shell {

using namespace Communication;

namespace {

constexpr const char* kRunning = "Выполнение команды";
constexpr const char* kVerifying = "Проверка записи";
constexpr const char* kUncorrectedImage =
    "Конфигурация не записана: некоторые значения выходят за допустимые границы. Откройте или "
    "вычитайте конфигурацию заново.";
constexpr int kNamedInText = 5; // the others are in the box's details

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

} // namespace

void TMainForm::SelectCommPort() {
  const TCommPortRef Port = FAvailableCommPorts.FindByName(PortBox()->currentText().toStdString());
  if (!Port) return;
  try {
    FDevice.SetPort(Port);
  } catch (const std::exception& E) {
    ShowMessageBox(mkError, Q(E.what()));
  }
  UpdateActions();
}

void TMainForm::StartCommand(TCommand& ACommand) {
  CommitEdits();
  try {
    FDevice.Execute(ACommand);
  } catch (const std::exception& E) {
    // Refused or not started: no end will be told, and the start may have been.
    FCommands.Sweep();
    ShowMessageBox(mkError, Q(E.what()));
    CommandEnded();
  }
  UpdateActions();
}

void TMainForm::BindProgress(std::function<void(int)>& AOnProgress) {
  AOnProgress = [this](int APercent) { Send([this, APercent] { ShowProgress(APercent); }); };
}

void TMainForm::LoadConfig() {
  auto& Read = FCommands.Hold(std::make_unique<TCommandGetConfig>());
  BindProgress(Read.OnPersentComplete);
  Read.OnSuccessful = [this, &Read] {
    const std::vector<std::uint8_t> Bytes = Read.Config();
    Send([this, &Bytes] {
      std::istringstream Stream(std::string(Bytes.begin(), Bytes.end()));
      FConfig.Read(Stream);
      FConfigurator.Update();
      ShowMessageBox(mkSuccess, "Конфигурация успешно вычитана");
    });
  };
  StartCommand(Read);
}

void TMainForm::StoreConfig() {
  CommitEdits();
  const std::vector<std::uint8_t> Image = FDocument.ImageForUnit();
  // The unit would take what a load of the same image corrects: never send such an image.
  if (const QString Corrected = Q(DescribeAll(FindCorrections(Image), true));
      !Corrected.isEmpty()) {
    const QStringList Lines = Corrected.split('\n', Qt::SkipEmptyParts);
    QString Text = QString(kUncorrectedImage) + "\n\n" + Lines.mid(0, kNamedInText).join('\n');
    if (Lines.size() > kNamedInText)
      Text += QString("\n… и ещё %1").arg(Lines.size() - kNamedInText);
    FUser.ShowMessage(mkError, Text, Corrected);
    return;
  }
  auto& Store = FCommands.Hold(std::make_unique<TCommandStoreConfig>(Image));
  Store.Verify = TWindowProperties::VerifyWrites();
  BindProgress(Store.OnPersentComplete);
  // The read-back's progress runs from 0 % again, under a status of its own.
  Store.OnVerifyStarting = [this] { Send([this] { SetStatus(kVerifying); }); };
  Store.OnSuccessful = [this, Image] {
    Send([this, &Image] {
      FDocument.UnitWriteSucceeded(Image);
      ShowMessageBox(mkSuccess, "Конфигурация успешно записана ");
    });
  };
  StartCommand(Store);
}

void TMainForm::ShowFirmwareInfo() {
  auto& Info = FCommands.Hold(std::make_unique<TCommand>());
  Info.OnSuccessful = [this] {
    Send([this] {
      ShowMessageBox(mkSuccess,
                     QString("Версия прошивки: %1\nВерсия модема: %2\nIMEI: %3")
                         .arg(Q(FDevice.Version()), Q(FDevice.ModemVersion()), Q(FDevice.IMEI())));
    });
  };
  StartCommand(Info);
}

void TMainForm::SelectFirmware() {
  const QString Name =
      QFileDialog::getOpenFileName(this, "Выбор файла прошивки", FFirmwareFolder, "Bin (*.bin)");
  if (!Name.isEmpty()) SetFirmwareFileName(Name);
  UpdateActions();
}

void TMainForm::StoreFirmware() {
  if (QFileInfo(FFirmwareFileName).fileName().isEmpty()) {
    ShowMessageBox(mkError, "Не указан файл прошивки");
    return;
  }
  std::ifstream File(FFirmwareFileName.toStdString(), std::ios::binary);
  std::vector<std::uint8_t> Bytes(std::istreambuf_iterator<char>(File), {});
  if (!File.good() && !File.eof()) {
    ShowMessageBox(mkError, "Не удалось прочитать файл \"" + FFirmwareFileName + "\"");
    return;
  }
  try {
    auto& Update = FCommands.Hold(std::make_unique<TCommandStoreFirmware>(std::move(Bytes)));
    BindProgress(Update.OnPersentComplete);
    Update.OnBeforeChecking = [this] {
      // The check runs to its end once started: its popup offers no cancel.
      Send([this] { FPopup->ShowMessage("Выполняется проверка контрольной суммы...", false); });
    };
    Update.OnSuccessful = [this] {
      Send([this] { ShowMessageBox(mkSuccess, "Програмное обеспечение успешно обновлено"); });
    };
    StartCommand(Update);
  } catch (const std::exception& E) { // an empty file
    ShowMessageBox(mkError, Q(E.what()));
  }
}

void TMainForm::RegisterKey(int ASlot) {
  auto& Register =
      FCommands.Hold(std::make_unique<TCommandRegisterKey>(static_cast<std::uint8_t>(ASlot)));
  Register.OnSuccessful = [this, &Register, ASlot] {
    const std::string Key = Register.Key();
    Send([this, &Key, ASlot] {
      FConfigurator.GetForm<TFormAccessCodes>().SetAccessCode(ASlot, Key);
      CommandEnded();
    });
  };
  StartCommand(Register);
  if (FDevice.Active()) FPopup->ShowMessage("Поднесите брелок к считывателю");
  UpdateActions();
}

void TMainForm::DeleteKey(int ASlot) {
  CommitEdits();
  FConfigurator.GetForm<TFormAccessCodes>().SetAccessCode(ASlot, "000000000000");
  UpdateActions();
}

void TMainForm::CheckEngine() {
  auto& Check = FCommands.Hold(std::make_unique<TCommandCheckEngine>());
  Check.OnSuccessful = [this] {
    Send([this] { ShowMessageBox(mkSuccess, "Проверка успешно завершена"); });
  };
  StartCommand(Check);
}

void TMainForm::TuneAccelerometer() {
  if (!ConnectedAndIdle()) return; // the wizard takes over the notifications of the connection
  TfrmAccelTune::Execute(this, FDevice, FWindowThread, FCommands,
                         [this](const QString& AText) { ShowMessageBox(mkError, AText); });
  UpdateActions();
}

void TMainForm::DeviceActivated() {
  SetStatus(kRunning);
  UpdateActions();
}

void TMainForm::DeviceDeactivated() {
  FCommands.SweepLater();
  if (FCloseRequest) {
    // Closed once this notification is over: the window must not wait for the connection while
    // its thread waits for the window. Should the user then keep it open, it is idle again.
    CommandEnded();
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  if (FDevice.HasErrors()) ShowMessageBox(mkError, Q(FDevice.ErrorMessage()));
  CommandEnded();
}

} // namespace Zelmar::Shell
