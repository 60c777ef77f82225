#include "Configurator/Pages/Pages.h"

#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Pages/FormECM.h"
#include "Configurator/Pages/FormGPS.h"
#include "Configurator/Pages/FormGeneral.h"
#include "Configurator/Pages/FormInputs.h"
#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Pages/FormRemoteAccess.h"
#include "Configurator/Pages/FormSMS.h"

namespace Zelmar {

void CreatePages(TConfigurator& AConfigurator) {
  AConfigurator.GetForm<TFormInputs>();
  AConfigurator.GetForm<TFormOutputs>();
  AConfigurator.GetForm<TFormMessages>();
  AConfigurator.GetForm<TFormSMS>();
  AConfigurator.GetForm<TFormRemoteAccess>();
  AConfigurator.GetForm<TFormAccessCodes>();
  AConfigurator.GetForm<TFormGeneral>();
  AConfigurator.GetForm<TFormGPS>();
  AConfigurator.GetForm<TFormECM>();
}

std::string PageCaption(const TEditorsForm& AForm) {
  if (dynamic_cast<const TFormInputs*>(&AForm)) return "Входы";
  if (dynamic_cast<const TFormOutputs*>(&AForm)) return "Выходы";
  if (dynamic_cast<const TFormMessages*>(&AForm)) return "Уведомления";
  if (dynamic_cast<const TFormSMS*>(&AForm)) return "SMS";
  if (dynamic_cast<const TFormRemoteAccess*>(&AForm)) return "Доступ";
  if (dynamic_cast<const TFormAccessCodes*>(&AForm)) return "Ключи и постановки";
  if (dynamic_cast<const TFormGeneral*>(&AForm)) return "Системные";
  if (dynamic_cast<const TFormGPS*>(&AForm)) return "GPS";
  if (dynamic_cast<const TFormECM*>(&AForm)) return "ECM";
  return {};
}

} // namespace Zelmar
