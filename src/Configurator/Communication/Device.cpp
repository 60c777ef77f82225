#include "Configurator/Communication/Device.h"

#include "Common/Check.h"
#include "Configurator/Communication/PortProblem.h"
#include "Configurator/Core/Windows1251.h"
#include "Hardware/Utils/Tracer.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Zelmar::Communication {

namespace {

// "[hh:mm:ss.zzz]: " of the local time now.
std::string TimePrefix() {
  const auto Now = std::chrono::system_clock::now();
  const std::time_t Seconds = std::chrono::system_clock::to_time_t(Now);
  const auto Milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(Now.time_since_epoch()).count() % 1000;
  std::tm Local{};
  ::localtime_r(&Seconds, &Local);
  char Text[32];
  std::snprintf(Text, sizeof Text, "[%02d:%02d:%02d.%03d]: ", Local.tm_hour, Local.tm_min,
                Local.tm_sec, static_cast<int>(Milliseconds));
  return Text;
}

// The longest a framework thread may still hold the port once the connection has let go: a
// step that outlives its command (the stop request of a key registration) ends within a second.
constexpr std::chrono::seconds kPortLetGoTimeout{5};

// The root of the connection's device tree. Every port and device under it counts its
// references on the root, so the root goes only after the last of them, and each port closes
// its line (settings given back, exclusive hold dropped) as it goes: the root's end tells that
// the lines are free, whichever thread let go last.
class TConnectionRoot final : public TPacketManagerApplication {
public:
  explicit TConnectionRoot(std::shared_ptr<std::promise<void>> AGone) : FGone(std::move(AGone)) {}
  ~TConnectionRoot() override { FGone->set_value(); }

private:
  const std::shared_ptr<std::promise<void>> FGone;
};

TRef<IPacketManagerApplication> NewRoot(std::future<void>& AGone) {
  auto Gone = std::make_shared<std::promise<void>>();
  AGone = Gone->get_future();
  return TPMSObject::Create<TConnectionRoot>(std::move(Gone));
}

} // namespace

TDevice::TDevice() : FApplication(NewRoot(FTreeGone)) {}

TDevice::~TDevice() {
  DropPort();
  // The port closes with the last reference into the tree, which a framework thread may hold a
  // moment longer (a delivery's deferred release, a step still ending). The process must not
  // end before: its threads would die with the line still held.
  FApplication = nullptr;
  if (FTreeGone.wait_for(kPortLetGoTimeout) != std::future_status::ready)
    TTracer::GetInstance().Trace("[TDevice] the port was not let go in time", ttError);
}

TCommPortRef TDevice::Port() const {
  std::lock_guard Lock(FGuard);
  return FPort;
}

TDevice::THeldPort TDevice::TakePortLocked() {
  FPort = nullptr;
  return {std::move(FHardwarePort), std::move(FHardwareDevice)};
}

void TDevice::LetGo(THeldPort AHeld) {
  // Outside the guard: closing the port waits for the framework's threads.
  if (AHeld.Device)
    dynamic_cast<IInternalManagedDeviceEvents&>(*AHeld.Device)
        .DetachUnhandledPacketEvent(
            TManagedDeviceUnhandledPacketEvent::Of<&TDevice::UnhandledPacket>(this));
  if (AHeld.Port) dynamic_cast<ICritialErrorEvent&>(*AHeld.Port).AttachCritialErrorEvent(nullptr);
}

void TDevice::DropPort() {
  THeldPort Held;
  {
    std::lock_guard Lock(FGuard);
    Held = TakePortLocked();
  }
  LetGo(std::move(Held));
}

void TDevice::SetPort(const TCommPortRef& APort) {
  ZCHECK(!Active());
  {
    std::lock_guard Lock(FGuard);
    if (APort && FPort && APort->Path() == FPort->Path()) return;
  }
  DropPort();
  if (!APort) return;
  TRef<IManagedCommunicationPort> Port;
  try {
    Port = FApplication->Host()->CommunicationPort(false, APort->Path());
  } catch (const std::exception& E) {
    throw TDeviceError(Tr("Device", kPortInitFailed) + ": " + PortProblem(APort->Path(), E));
  }
  {
    // Ours before its handler is attached: a line that fails from now on (at once, too) finds
    // the port to drop and is told as lost.
    std::lock_guard Lock(FGuard);
    FHardwarePort = Port;
    FPort = APort;
  }
  TRef<IManagedDevice> Device;
  try {
    dynamic_cast<ICritialErrorEvent&>(*Port).AttachCritialErrorEvent(
        [this](IManagedLocalPort& ASender, const std::string& AMessage) {
          PortFailed(ASender, AMessage);
        });
    Port->SetBaudRate(cbr115200);
    Device = Port->Device(kPhysicalIdUnit);
    dynamic_cast<IInternalManagedDeviceEvents&>(*Device).AttachUnhandledPacketEvent(
        TManagedDeviceUnhandledPacketEvent::Of<&TDevice::UnhandledPacket>(this));
  } catch (const std::exception& E) {
    // Either the failure of the line took the port (and is told as a lost line) or this does
    // (and the port is refused): never both.
    THeldPort Held;
    {
      std::lock_guard Lock(FGuard);
      if (FHardwarePort != Port) return;
      Held = TakePortLocked();
    }
    LetGo(std::move(Held));
    throw TDeviceError(Tr("Device", kPortInitFailed) + ": " + PortProblem(APort->Path(), E));
  }
  {
    std::lock_guard Lock(FGuard);
    if (FHardwarePort == Port) {
      FHardwareDevice = std::move(Device);
      return;
    }
  }
  // The line failed while the port was set up: the failure has dropped the port and been told.
  dynamic_cast<IInternalManagedDeviceEvents&>(*Device).DetachUnhandledPacketEvent(
      TManagedDeviceUnhandledPacketEvent::Of<&TDevice::UnhandledPacket>(this));
}

TRef<IManagedDevice> TDevice::HardwareDevice() const {
  std::lock_guard Lock(FGuard);
  return FHardwareDevice;
}

void TDevice::CheckReady() const {
  if (Active()) throw TDeviceError(Tr("Device", kChannelBusy));
  std::lock_guard Lock(FGuard);
  if (!FHardwarePort) throw TDeviceError(Tr("Device", kPortInitFailed));
}

void TDevice::Execute(TCommand& ACommand) {
  CheckReady();
  FHasErrors = false;
  {
    std::lock_guard Lock(FGuard);
    FErrorMessage.clear();
  }
  FActiveCommand = &ACommand;
  if (const auto Activated = Handler(&TDeviceEvents::OnActivated)) Activated();
  try {
    ACommand.Start(*this);
  } catch (...) {
    FActiveCommand = nullptr;
    throw;
  }
}

void TDevice::Cancel() {
  if (TCommand* Command = FActiveCommand.load()) Command->Cancel();
}

void TDevice::CommandFinished(TCommand& ACommand) {
  TCommand* Expected = &ACommand;
  // A command dropped by a port failure ends without a word.
  if (FActiveCommand.load() != Expected) return;
  const TDeviceErrorCode Code = ACommand.ErrorCode();
  if (Code != errorTerminateByUser) {
    FHasErrors = Code != errorNo;
    std::string Message = ACommand.ErrorMessage();
    std::lock_guard Lock(FGuard);
    FErrorMessage = std::move(Message);
  }
  if (!FActiveCommand.compare_exchange_strong(Expected, nullptr)) return;
  if (const auto Deactivated = Handler(&TDeviceEvents::OnDeactivated)) Deactivated();
}

TDeviceEvents TDevice::Events() const {
  std::lock_guard Lock(FEventsGuard);
  return FEvents;
}

TDeviceEvents TDevice::SwapEvents(TDeviceEvents AEvents) {
  std::lock_guard Lock(FEventsGuard);
  std::swap(FEvents, AEvents);
  return AEvents;
}

std::string TDevice::Version() const {
  std::lock_guard Lock(FGuard);
  return FVersion;
}

std::string TDevice::ModemVersion() const {
  std::lock_guard Lock(FGuard);
  return FSubVersion;
}

std::string TDevice::IMEI() const {
  std::lock_guard Lock(FGuard);
  return FImei;
}

std::string TDevice::ErrorMessage() const {
  std::lock_guard Lock(FGuard);
  return FErrorMessage;
}

void TDevice::SetDeviceInfo(const TPacketDeviceType& AInfo) {
  TDeviceIdentity Shown = Identity(AInfo);
  std::lock_guard Lock(FGuard);
  FVersion = std::move(Shown.Version);
  FSubVersion = std::move(Shown.ModemVersion);
  FImei = std::move(Shown.IMEI);
}

void TDevice::PortFailed(IManagedLocalPort& ASender, const std::string&) {
  // A port given up already may still report its failure: it concerns nobody any more, and
  // must not take the port chosen since with it.
  THeldPort Held;
  {
    std::lock_guard Lock(FGuard);
    if (!FHardwarePort || dynamic_cast<IManagedLocalPort*>(FHardwarePort.Get()) != &ASender) return;
    Held = TakePortLocked();
  }
  // On the packet thread: the port and the unit's endpoint go (their last release waits for
  // that thread's locks), the running command is forgotten without an end.
  FActiveCommand = nullptr;
  LetGo(std::move(Held));
  if (const auto Critical = Handler(&TDeviceEvents::OnCriticalError)) Critical();
}

void TDevice::UnhandledPacket(IManagedDevice&, const TRef<IPacket>& APacket) {
  if (APacket->GetCommand() != kReplyDebugText || APacket->GetBodySize() < 3) return;
  const int Size = APacket->GetByte(2);
  if (3 + Size > APacket->GetBodySize()) return; // claims more than it holds: dropped
  const auto Bytes = APacket->GetBytes(3, Size);
  const std::string Text = Windows1251ToUtf8(
      std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
  if (const auto Debug = Handler(&TDeviceEvents::OnDebugMessage))
    Debug(TimePrefix() + Text, APacket->GetByte(1));
}

} // namespace Zelmar::Communication
