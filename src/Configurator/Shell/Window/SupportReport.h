#pragma once
// The window's diagnostic bundle for support: what the command line's report gathers, with this
// process's own traffic with the unit and the open document.

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Shell/Window/WindowUser.h"

#include <string>

namespace Zelmar::Shell {

// Asks where to save it (proposed by unit AImei, the last identified, and the day) and saves
// it; the outcome is told in a box.
void SaveSupportReport(TWindowUser& AUser, const TConfigDocument& ADocument,
                       const TConfigAccessor& AConfig, const std::string& AImei);

} // namespace Zelmar::Shell
