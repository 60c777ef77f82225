/*
 * Lists the configurator's pages in one constant table. Each entry holds a name, a caption, an
 * icon and three function pointers generated for its form type. CreatePages creates the forms in
 * table order. PageKindOf finds a form's entry by its dynamic type, and PageCaption takes the
 * caption from that entry.
 */
#include "Configurator/Pages/Pages.h"

#include "Configurator/Core/Tr.h"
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

namespace {

template <class TForm> TEditorsForm& Create(TConfigurator& AConfigurator) {
  return AConfigurator.GetForm<TForm>();
}

// True for TForm and for any class derived from it.
template <class TForm> bool Shows(const TEditorsForm& AForm) {
  return dynamic_cast<const TForm*>(&AForm) != nullptr;
}

template <class TForm> std::vector<TTableCell> TableCells(TEditorsForm& AForm) {
  return static_cast<TForm&>(AForm).TableCells();
}

template <class TForm>
constexpr TPageKind Page(const char* AName, const char* ACaption, const char* AIcon) {
  // The requires-expression leaves the table-cells pointer null for forms without TableCells, so
  // anything using TPageKind must check it before calling.
  if constexpr (requires(TForm & AForm) { AForm.TableCells(); })
    return {AName, ACaption, AIcon, &Create<TForm>, &Shows<TForm>, &TableCells<TForm>};
  else
    return {AName, ACaption, AIcon, &Create<TForm>, &Shows<TForm>, nullptr};
}

constexpr TPageKind kPages[] = {
    Page<TFormInputs>("Inputs", TrNoop("Captions", "Входы"), "TAB.INPUTS.png"),
    Page<TFormOutputs>("Outputs", TrNoop("Captions", "Выходы"), "TAB.OUTPUTS.png"),
    Page<TFormMessages>("Notifications", TrNoop("Captions", "Уведомления"),
                        "TAB.NOTIFICATIONS.png"),
    Page<TFormSMS>("Sms", "SMS", "TAB.SMS.png"),
    Page<TFormRemoteAccess>("RemoteAccess", TrNoop("Captions", "Доступ"), "TAB.ACCESS.png"),
    Page<TFormAccessCodes>("Keys", TrNoop("Captions", "Ключи и постановки"), "TAB.KEYS.png"),
    Page<TFormGeneral>("System", TrNoop("Captions", "Системные"), "TAB.SYSTEM.png"),
    Page<TFormGPS>("Gps", "GPS", "TAB.GPS.png"),
    Page<TFormECM>("EngineModule", "ECM", "TAB.ENGINE.png"),
};

} // namespace

std::span<const TPageKind> PageKinds() { return kPages; }

const TPageKind* PageKindOf(const TEditorsForm& AForm) {
  // The first matching entry wins, so a form derived from another listed form is reported as
  // whichever of the two comes first.
  for (const TPageKind& Kind : kPages)
    if (Kind.Shows(AForm)) return &Kind;
  return nullptr;
}

void CreatePages(TConfigurator& AConfigurator) {
  for (const TPageKind& Kind : kPages)
    Kind.Create(AConfigurator);
}

std::string PageCaption(const TEditorsForm& AForm) {
  const TPageKind* Kind = PageKindOf(AForm);
  // A form that is not in the table gets an empty caption.
  return Kind ? Kind->Caption : std::string();
}

} // namespace Zelmar
