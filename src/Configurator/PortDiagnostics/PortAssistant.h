#pragma once
// What keeps a serial port from working on Linux, and what the user can do about it: the device
// missing, no permission (and which group to join), another program holding the port,
// ModemManager probing the adapter, brltty taking it, the FTDI latency timer; with the
// adapter's stable name as advice. Everything is read below roots given as parameters, so that
// a made-up tree stands in for the system; the user is given by ids, not taken from the process.

#include "Configurator/Communication/CommPorts.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Zelmar::Communication {

namespace Facts {
struct TOpenFiles;
}

// Where the assistant looks; the system's own places by default.
struct TSystemRoots {
  std::string Sys = "/sys";
  std::string Dev = "/dev";
  std::string Proc = "/proc";
  std::string UdevData = "/run/udev/data";
  // As udev reads them, a later folder's file taking the place of an earlier one's.
  std::vector<std::string> UdevRules = {"/lib/udev/rules.d", "/usr/lib/udev/rules.d",
                                        "/usr/local/lib/udev/rules.d", "/run/udev/rules.d",
                                        "/etc/udev/rules.d"};
  std::string GroupFile = "/etc/group";
  std::string Programs = "/usr/bin";
};

// The user the port is meant for. Groups: those of the running session, which a change of
// /etc/group reaches only at the next login.
struct TPortUser {
  uid_t Uid = 0;
  std::string Name;
  std::vector<gid_t> Groups;
  // The groups the system's group database gives the user (/etc/group or another source):
  // those of the next login.
  std::vector<gid_t> Listed;

  // This process's user.
  static TPortUser Current();
};

enum class TFindingKind : std::uint8_t {
  Missing,
  NotPort,
  Denied,
  Held,
  HiddenProcesses,
  ModemManager,
  Brltty,
  Latency,
  LatencySet,
  StableName,
};

struct TFinding {
  TFindingKind Kind;
  // In the way of using the port; otherwise advice, or something done.
  bool Problem;
  std::string Text;
};

// One port's findings.
struct TPortReport {
  std::string Name;  // ttyUSB0
  std::string Path;  // as asked, or the port's path
  std::string Label; // "FTDI FT232R USB UART (A10K3ZQ1) — ttyUSB0"
  std::vector<TFinding> Findings;

  bool Ready() const;
  // The findings as shown to the user: one paragraph each, "Порт готов к работе" first when
  // nothing is in the way.
  std::string Text() const;
};

class TPortAssistant {
public:
  // ASelf: the process asking, whose own descriptors are no other program's. AAllowFixes: set
  // what the user may set (the adapter's latency timer) rather than only tell of it.
  TPortAssistant(TSystemRoots ARoots, TPortUser AUser, pid_t ASelf, bool AAllowFixes = true);

  // APort: a port's name (ttyUSB0), its stable name, or a path to a device.
  TPortReport Examine(const std::string& APort) const;
  // Every serial port the system publishes.
  std::vector<TPortReport> ExamineAll() const;

private:
  TPortReport Examine(const std::string& AName, const std::string& APath, const TCommPortRef& APort,
                      const Facts::TOpenFiles& AOpenFiles) const;
  TAvailableCommPorts Ports() const;

  TSystemRoots FRoots;
  TPortUser FUser;
  pid_t FSelf;
  bool FAllowFixes;
};

// The text of every port's report, each under its label and path.
std::string ReportsText(const std::vector<TPortReport>& AReports);

} // namespace Zelmar::Communication
