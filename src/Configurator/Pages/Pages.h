#pragma once
// Every configuration page, created in the order the window shows them; that order is the
// order in which the pages refresh and write their defaults.

#include "Configurator/Editors/Configurator.h"

namespace Zelmar {

void CreatePages(TConfigurator& AConfigurator);

// The caption of the tab that shows AForm ("Входы", "Выходы", ...).
std::string PageCaption(const TEditorsForm& AForm);

} // namespace Zelmar
