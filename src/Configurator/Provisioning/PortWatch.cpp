#include "Configurator/Provisioning/PortWatch.h"

#include "Hardware/Utils/ThreadContext.h"

#include <map>
#include <unistd.h>

namespace Zelmar {

void WatchPorts(TProvisioning& ARun, Communication::TAvailableCommPorts& APorts, TEvent& AStop,
                std::chrono::milliseconds APeriod) {
  // A port is taken once two readings in a row list it and its node lets the user in: the kernel
  // lists a port a moment before udev has made its node and given its rights.
  struct TSeen {
    int Readings = 0;
    bool Taken = false;
  };
  std::map<std::string, TSeen> Seen;
  do {
    APorts.Refresh();
    std::map<std::string, TSeen> Now; // a port gone and back (the next unit) is new
    for (int I = 0; I < APorts.Count(); ++I) {
      const Communication::TCommPortRef Port = APorts.Items(I);
      TSeen Entry = Seen[Port->Path()];
      ++Entry.Readings;
      if (!Entry.Taken && Entry.Readings >= 2 && ::access(Port->Path().c_str(), R_OK | W_OK) == 0)
        Entry.Taken = ARun.Add(Port).has_value();
      Now[Port->Path()] = Entry;
    }
    Seen = std::move(Now);
  } while (!WaitAlertable({&AStop}, APeriod));
}

} // namespace Zelmar
