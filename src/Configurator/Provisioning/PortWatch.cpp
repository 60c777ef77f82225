/*
 * Polls APorts every APeriod until AStop is set, adding to ARun each port whose path was absent
 * from the previous poll, so ports present at the first poll are added at once.
 */
#include "Configurator/Provisioning/PortWatch.h"

#include "Hardware/Utils/ThreadContext.h"

#include <set>

namespace Zelmar {

void WatchPorts(TProvisioning& ARun, Communication::TAvailableCommPorts& APorts, TEvent& AStop,
                std::chrono::milliseconds APeriod) {
  std::set<std::string> Present;
  do {
    APorts.Refresh();
    std::set<std::string> Now;
    for (int I = 0; I < APorts.Count(); ++I) {
      const Communication::TCommPortRef Port = APorts.Items(I);
      Now.insert(Port->Path());
      if (!Present.count(Port->Path()) && !ARun.Cancelled()) ARun.Add(Port);
    }
    Present = std::move(Now);
  } while (!WaitAlertable({&AStop}, APeriod));
}

} // namespace Zelmar
