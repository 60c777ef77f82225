#pragma once
// Units plugged in one after another: every port that appears is provisioned as it appears.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Provisioning/Provisioning.h"
#include "Hardware/Utils/Event.h"

#include <chrono>

namespace Zelmar {

// Adds to ARun each port of APorts as it appears (those there at the start too), reading the
// list every APeriod, until AStop is set. A port that goes and comes back (one unit unplugged,
// the next plugged in) is a new unit.
void WatchPorts(TProvisioning& ARun, Communication::TAvailableCommPorts& APorts, TEvent& AStop,
                std::chrono::milliseconds APeriod = std::chrono::milliseconds(500));

} // namespace Zelmar
