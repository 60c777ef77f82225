#pragma once
// Many units configured at once from a template and a table of cars. Each unit, on its own port
// and thread with a connection of its own on the one shared runtime, is identified, given its
// image (the template with its row entered; a refused value fails it here, before anything is
// written), read and kept as a backup, written and read back, and recorded in the journal. A
// unit that fails or is unplugged never stops the others; a cancel stops them all, and each unit
// then holds its old or its new image: the unit takes a configuration only once all of it came.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Provisioning/CarsTable.h"
#include "Configurator/Provisioning/UnitImage.h"
#include "Hardware/Utils/Event.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar {

struct TProvisionPlan {
  TImage Template;                // as a load leaves it
  std::optional<TCarsTable> Cars; // with it, a unit without a row fails
  bool DryRun = false;            // everything but the write
  bool Verify = true;             // read the write back and compare
  bool IdentifyOnly = false;      // only who answers: nothing read, written or journalled
};

enum class TUnitPhase { upConnecting, upIdentifying, upReading, upWriting, upVerifying, upDone };

struct TUnitOutcome {
  std::size_t Unit = 0; // in the order the units were added
  std::string Port;
  std::string Imei; // empty when the unit was never identified
  bool Ok = false;
  std::string Message;
  std::chrono::duration<double> Time{};
  std::string Backup;               // the backup kept of its configuration, if any
  std::vector<TDifference> Changes; // a dry run's: what the write would change
};

class TProvisioning {
public:
  struct TEvents {
    // A unit's phase and its progress in it; on the unit's thread or a framework thread.
    std::function<void(std::size_t AUnit, TUnitPhase APhase, int APercent)> OnProgress;
    // A unit has ended; on its thread.
    std::function<void(const TUnitOutcome&)> OnFinished;
  };

  TProvisioning(TProvisionPlan APlan, TEvents AEvents);
  // Cancels what still runs and waits for every unit to end.
  ~TProvisioning();
  TProvisioning(const TProvisioning&) = delete;
  TProvisioning& operator=(const TProvisioning&) = delete;

  // Starts a unit on APort; returns its number, or none once the run is cancelled.
  std::optional<std::size_t> Add(const Communication::TCommPortRef& APort);
  // The unit's outcome once it has ended. Any thread.
  std::optional<TUnitOutcome> Outcome(std::size_t AUnit) const;
  // Stops every unit: the running command is cancelled, nothing more starts. Any thread.
  void Cancel();
  bool Cancelled() const { return FCancel.IsSet(); }
  // Waits until every unit added so far has ended; their outcomes in the order added.
  std::vector<TUnitOutcome> Wait();

private:
  void RunUnit(std::size_t AUnit, Communication::TCommPortRef APort);
  // The unit's steps; AOutcome holds its number and port, and gets the rest.
  void Provision(TUnitOutcome& AOutcome, const Communication::TCommPortRef& APort);
  // Keeps the unit's outcome and tells it.
  void Finish(const TUnitOutcome& AOutcome);

  const TProvisionPlan FPlan;
  const TEvents FEvents;
  TEvent FCancel{true};
  mutable std::mutex FGuard;
  std::vector<std::optional<TUnitOutcome>> FOutcomes; // guarded
  std::vector<std::thread> FThreads;                  // the adding thread's
};

// The outcomes as a CSV report: port, IMEI, result, seconds, message, backup.
std::string ProvisionReport(const std::vector<TUnitOutcome>& AOutcomes);

} // namespace Zelmar
