#include "Configurator/Pages/Pages.h"

#include "Configurator/Pages/FormInputs.h"
#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Pages/FormSMS.h"

namespace Zelmar {

void CreatePages(TConfigurator& AConfigurator) {
  AConfigurator.GetForm<TFormInputs>();
  AConfigurator.GetForm<TFormOutputs>();
  AConfigurator.GetForm<TFormMessages>();
  AConfigurator.GetForm<TFormSMS>();
}

} // namespace Zelmar
