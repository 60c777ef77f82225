#include "Configurator/Pages/Pages.h"

#include "Configurator/Pages/FormInputs.h"

namespace Zelmar {

void CreatePages(TConfigurator& AConfigurator) { AConfigurator.GetForm<TFormInputs>(); }

} // namespace Zelmar
