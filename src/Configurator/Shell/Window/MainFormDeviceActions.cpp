// The window's device actions: choosing the port, and the commands it runs through the
// connection, each bound to the handlers that show its progress, result and end.

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandOneStep.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Catalogue/Corrections.h"
#include "Configurator/Shell/Dialogs/AccelTune.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Configurator/Shell/Dialogs/PortAssistantDialog.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Window/WindowProperties.h"

#include <QApplication>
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

constexpr const char* kRunning = TrNoop("Window", "Выполнение команды");
constexpr const char* kVerifying = TrNoop("Window", "Проверка записи");
constexpr const char* kUncorrectedImage =
    TrNoop("Window", "Конфигурация не записана: некоторые значения выходят за допустимые границы. "
                     "Откройте или вычитайте конфигурацию заново.");
constexpr int kNamedInText = 5; // the others are in the box's details

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

} // namespace

void TMainForm::SelectCommPort() {
  const TCommPortRef Port = SelectedPort();
  if (!Port) return;
  try {
    FDevice.SetPort(Port);
  } catch (const std::exception& E) {
    // What the assistant finds in the way says why, and what to do, in place of the error's own
    // reason: the same sentence twice would read as two faults.
    const QString Obstacles = PortObstaclesText(*Port);
    const QString Headline = Q(Tr("Device", kPortInitFailed));
    const QString Error = Q(E.what());
    if (Obstacles.isEmpty())
      ShowMessageBox(mkError, Error);
    else
      ShowMessageBox(mkError, (Error.startsWith(Headline) ? Headline : Error) + "\n\n" + Obstacles);
  }
  UpdateActions();
}

void TMainForm::ShowPortAssistant() {
  auto* Dialog = new TPortAssistantDialog(this, [this] { return SelectedPort(); });
  Dialog->setAttribute(Qt::WA_DeleteOnClose);
  Dialog->open();
}

void TMainForm::StartCommand(TCommand& ACommand, std::function<void()> AThen) {
  // The action may have posted the edits already, which took the focus away.
  if (!FFocusBefore)
    FFocusBefore = QApplication::focusWidget() ? QApplication::focusWidget() : FPostedFocus.data();
  CommitEdits();
  FCurrent = &ACommand;
  FThen = std::move(AThen);
  try {
    FDevice.Execute(ACommand);
  } catch (const std::exception& E) {
    // Refused or not started: no end will be told, and the start may have been.
    FCurrent = nullptr;
    FThen = nullptr;
    FCommands.Sweep();
    ShowMessageBox(mkError, Q(E.what()));
    EndJob(false, Q(E.what()));
    CommandEnded();
  }
  UpdateActions();
}

void TMainForm::BindProgress(std::function<void(int)>& AOnProgress) {
  AOnProgress = [this](int APercent) { Send([this, APercent] { ShowProgress(APercent); }); };
}

void TMainForm::LoadConfig() {
  // The read replaces the image: unsaved edits are offered to be saved first, as on closing.
  CommitEdits();
  const bool Changed = FConfig.Changed();
  try {
    FDocument.AskSaveChanges();
  } catch (const std::exception& E) { // the save failed: nothing is read over the edits
    ShowMessageBox(mkError, Q(E.what()));
    return;
  }
  if (Changed && !FConfig.Changed()) FMarks->SetBaseline(FConfig.Data()); // saved
  if (FDocument.ActionCanceled()) return;
  BeginJob(TJob::Read);
  auto& Read = FCommands.Hold(std::make_unique<TCommandGetConfig>());
  BindProgress(Read.OnPersentComplete);
  Read.OnSuccessful = [this, &Read] {
    const std::vector<std::uint8_t> Bytes = Read.Config();
    Send([this, &Bytes] {
      FHistory->AsOneStep([this, &Bytes] {
        std::istringstream Stream(std::string(Bytes.begin(), Bytes.end()));
        FConfig.Read(Stream);
        // The unit's image as it came, before the pages correct anything.
        if (FJob) FJob->Sha256 = Sha256Hex(FConfig.Data());
        FConfigurator.Update();
      });
      FMarks->SetBaseline(FConfig.Data());
      JobSucceeded({"Window", TrNoop("Window", "Конфигурация успешно вычитана")});
    });
  };
  StartCommand(Read);
}

void TMainForm::StoreConfig() {
  CommitEdits();
  StoreImage(FDocument.ImageForUnit());
}

void TMainForm::StoreImage(const std::vector<std::uint8_t>& AImage,
                           std::optional<TRestoring> ARestoring) {
  const std::vector<std::uint8_t>& Image = AImage;
  // The unit would take what a load of the same image corrects: never send such an image.
  if (const QString Corrected = Q(DescribeAll(FindCorrections(Image), true));
      !Corrected.isEmpty()) {
    const QStringList Lines = Corrected.split('\n', Qt::SkipEmptyParts);
    QString Text = QString(kUncorrectedImage) + "\n\n" + Lines.mid(0, kNamedInText).join('\n');
    if (Lines.size() > kNamedInText)
      Text += TrQ("Window", "\n… и ещё %1").arg(Lines.size() - kNamedInText);
    FUser.ShowMessage(mkError, Text, Corrected);
    return;
  }
  BeginJob(TJob::Write, Sha256Hex(Image));
  KeepBackupThen([this, Image] { StartStore(Image); }, std::move(ARestoring));
}

void TMainForm::StartStore(const std::vector<std::uint8_t>& AImage) {
  auto& Store = FCommands.Hold(std::make_unique<TCommandStoreConfig>(AImage));
  Store.Verify = TWindowProperties::VerifyWrites();
  BindProgress(Store.OnPersentComplete);
  // The read-back's progress runs from 0 % again, under a status of its own.
  Store.OnVerifyStarting = [this] { Send([this] { SetStatus(TrQ("Window", kVerifying)); }); };
  Store.OnSuccessful = [this, Image = AImage] {
    Send([this, &Image] {
      // A backup written back counts as the document's own write only when they are alike.
      FDocument.UnitWriteSucceeded(Image);
      FMarks->SetBaseline(Image);
      JobSucceeded({"Window", TrNoop("Window", "Конфигурация успешно записана ")});
    });
  };
  StartCommand(Store);
}

void TMainForm::ShowFirmwareInfo() {
  auto& Info = FCommands.Hold(std::make_unique<TCommand>());
  Info.OnSuccessful = [this] {
    Send([this] {
      ShowMessageBox(mkSuccess,
                     TrQ("Window", "Версия прошивки: %1\nВерсия модема: %2\nIMEI: %3")
                         .arg(Q(FDevice.Version()), Q(FDevice.ModemVersion()), Q(FDevice.IMEI())));
    });
  };
  StartCommand(Info);
}

void TMainForm::SelectFirmware() {
  const QString Name = QFileDialog::getOpenFileName(this, TrQ("Window", "Выбор файла прошивки"),
                                                    FFirmwareFolder, "Bin (*.bin)");
  if (!Name.isEmpty()) SetFirmwareFileName(Name);
  UpdateActions();
}

void TMainForm::StoreFirmware() {
  if (QFileInfo(FFirmwareFileName).fileName().isEmpty()) {
    ShowMessageBox(mkError, TrQ("Window", "Не указан файл прошивки"));
    return;
  }
  std::ifstream File(FFirmwareFileName.toStdString(), std::ios::binary);
  std::vector<std::uint8_t> Bytes(std::istreambuf_iterator<char>(File), {});
  if (!File.good() && !File.eof()) {
    ShowMessageBox(mkError,
                   TrQ("Window", "Не удалось прочитать файл \"%1\"").arg(FFirmwareFileName));
    return;
  }
  // Held only once it starts (the holder frees every command that is not running), and kept
  // until then by the step that starts it.
  auto Pending = std::make_shared<std::unique_ptr<TCommandStoreFirmware>>();
  try {
    *Pending = std::make_unique<TCommandStoreFirmware>(std::move(Bytes));
  } catch (const std::exception& E) { // an empty file
    ShowMessageBox(mkError, Q(E.what()));
    return;
  }
  TCommandStoreFirmware& Update = **Pending;
  BindProgress(Update.OnPersentComplete);
  Update.OnBeforeChecking = [this] {
    // The check runs to its end once started: its popup offers no cancel.
    Send([this] {
      FPopup->ShowMessage(TrQ("Window", "Выполняется проверка контрольной суммы..."), false);
    });
  };
  Update.OnSuccessful = [this] {
    Send([this] {
      JobSucceeded({"Window", TrNoop("Window", "Программное обеспечение успешно обновлено")});
    });
  };
  BeginJob(TJob::Firmware);
  KeepBackupThen([this, Pending] { StartCommand(FCommands.Hold(std::move(*Pending))); });
}

void TMainForm::RegisterKey(int ASlot) {
  BeginJob(TJob::Key);
  auto& Register =
      FCommands.Hold(std::make_unique<TCommandRegisterKey>(static_cast<std::uint8_t>(ASlot)));
  Register.OnSuccessful = [this, &Register, ASlot] {
    const std::string Key = Register.Key();
    Send([this, &Key, ASlot] {
      // The slot shows it: no box.
      JobSucceeded(KeyRegistered(ASlot + 1), true); // its slot: the code is no record's
      CommandEnded();
      if (FConfigurator.GetForm<TFormAccessCodes>().KeyHolding(Key, ASlot) < 0)
        FConfigurator.GetForm<TFormAccessCodes>().SetAccessCode(ASlot, Key);
      else // asked once the unit's thread has gone on, which waits meanwhile
        QTimer::singleShot(0, this, [this, Key, ASlot] { PlaceRegisteredKey(ASlot, Key); });
    });
  };
  StartCommand(Register);
  if (FDevice.Active()) FPopup->ShowMessage(TrQ("Window", "Поднесите брелок к считывателю"));
  UpdateActions();
}

void TMainForm::PlaceRegisteredKey(int ASlot, const std::string& AKey) {
  auto& Keys = FConfigurator.GetForm<TFormAccessCodes>();
  const int Holder = Keys.KeyHolding(AKey, ASlot);
  if (Holder >= 0) {
    // One fob in two slots is seldom meant: the user says which slot keeps it.
    const QString Shown = Q(VarToString(Keys.Keys()[static_cast<std::size_t>(Holder)]->GetValue()));
    const QString Text =
        TrQ("Window", "Брелок %1 уже записан в «Ключ %2».\nПеренести его в «Ключ %3» или "
                      "оставить в обоих?")
            .arg(Shown)
            .arg(Holder + 1)
            .arg(ASlot + 1);
    switch (FUser.Choose(Text, {TrQ("Window", "Перенести"), TrQ("Window", "Оставить в обоих"),
                                TrQ("Window", "Отмена")})) {
    case 0:
      Keys.SetAccessCode(Holder, "000000000000");
      break;
    case 1:
      break;
    default: // both slots stay as they were
      UpdateActions();
      return;
    }
  }
  Keys.SetAccessCode(ASlot, AKey);
  UpdateActions();
}

void TMainForm::DeleteKey(int ASlot) {
  CommitEdits();
  FConfigurator.GetForm<TFormAccessCodes>().SetAccessCode(ASlot, "000000000000");
  UpdateActions();
}

void TMainForm::CheckEngine() {
  BeginJob(TJob::Engine);
  auto& Check = FCommands.Hold(std::make_unique<TCommandCheckEngine>());
  Check.OnSuccessful = [this] {
    Send([this] { JobSucceeded({"Window", TrNoop("Window", "Проверка успешно завершена")}); });
  };
  StartCommand(Check);
}

void TMainForm::TuneAccelerometer() {
  if (!ConnectedAndIdle()) return; // the wizard takes over the notifications of the connection
  const TfrmAccelTune::TOutcome Outcome = TfrmAccelTune::Execute(
      this, FDevice, FWindowThread, FCommands,
      [this](const QString& AText) { ShowMessageBox(mkError, AText); },
      [this](const QString& AText) { return AgreesToStop(AText); });
  // A wizard closed before its first step did nothing to the unit.
  if (Outcome.Ran) {
    BeginJob(TJob::Calibration);
    if (Outcome.Ok) JobSucceeded({"Window", Outcome.Message}, true);
    EndJob(Outcome.Ok, Q(Outcome.Message));
  }
  UpdateActions();
}

bool TMainForm::AgreesToStop(const QString& AQuestion) {
  // Going on is what Escape and closing the box choose.
  return FUser.Choose(AQuestion, {TrQ("Window", "Прервать"), TrQ("Window", "Продолжить")}) == 0;
}

void TMainForm::DeviceActivated() {
  SetStatus(TrQ("Window", kRunning));
  UpdateActions();
}

void TMainForm::DeviceDeactivated() {
  FCommands.SweepLater();
  const TCommand* Ended = std::exchange(FCurrent, nullptr);
  std::function<void()> Then = std::exchange(FThen, nullptr);
  const bool Cancelled = Ended && Ended->ErrorCode() == errorTerminateByUser;
  QString Failure;
  if (FDevice.HasErrors())
    Failure = Q(FDevice.ErrorMessage());
  else if (FJob && !FJob->Failure.isEmpty())
    Failure = FJob->Failure;
  if (FCloseRequest) {
    // Closed once this notification is over: the window must not wait for the connection while
    // its thread waits for the window. Should the user then keep it open, it is idle again.
    const bool Done = Failure.isEmpty() && !Cancelled && !Then;
    EndJob(Done, Failure.isEmpty() ? Q(DeviceErrorMessage(errorTerminateByUser)) : Failure);
    CommandEnded();
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  if (!Failure.isEmpty() && Ended && Ended->ErrorCode() == errorConnection)
    // The message says what to check; the assistant looks at the port.
    FUser.ShowMessage(mkError, Failure, {},
                      {acPortAssistant->text(), [this] { ShowPortAssistant(); }});
  else if (!Failure.isEmpty())
    ShowMessageBox(mkError, Failure);
  if (Cancelled) Failure = Q(DeviceErrorMessage(errorTerminateByUser)); // said by no box
  if (Failure.isEmpty() && Then) {
    // The next command starts once the framework's thread has left this one's end.
    FStepDue = true;
    QTimer::singleShot(0, this, [this, Then] {
      FStepDue = false;
      // A cancel may have come after the command's last look at it, or since it ended.
      if (FCloseRequest || FCancelled) {
        EndJob(false, Q(DeviceErrorMessage(errorTerminateByUser)));
        CommandEnded();
        if (FCloseRequest) close();
        return;
      }
      Then();
    });
    return;
  }
  EndJob(Failure.isEmpty(), Failure);
  CommandEnded();
}

} // namespace Zelmar::Shell
