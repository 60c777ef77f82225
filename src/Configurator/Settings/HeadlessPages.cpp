/*
 * Constructs the pages over the session's own image and headless controls.
 */
#include "Configurator/Settings/HeadlessPages.h"

#include "Configurator/Pages/Pages.h"

namespace Zelmar {

THeadlessPages::THeadlessPages() { CreatePages(Configurator); }

} // namespace Zelmar
