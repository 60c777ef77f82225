#pragma once
// Where the traffic with units is kept between runs of the command line, each a process of its
// own: the next run's report bundles it. The text is FormatTraffic's, masked by the caller
// (MaskPrivateTraffic) before it is written, so that the files hold no secrets either.

#include <string>

namespace Zelmar {

// <DataFolder()>/traffic.txt: what the last job with a unit (or provisioning run) left.
std::string DefaultTrafficPath();
// <DataFolder()>/traffic/<UnitFolderName(AImei)>.txt: one unit's own link in a provisioning
// run, so that each unit's traffic is kept beside the others'.
std::string UnitTrafficPath(const std::string& AImei);
// Writes ATraffic to APath (mode 0600, its folders 0700). Throws std::system_error.
void SaveTraffic(const std::string& ATraffic, const std::string& APath = DefaultTrafficPath());

} // namespace Zelmar
