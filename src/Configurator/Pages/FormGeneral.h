#pragma once
// The "Системные" page: the eight phone numbers of the unit with their balance-report flags, the
// SIM-card heater, the balance reports, the event counter, the delivery attempts for calls and
// SMS, roaming, the GSM loss time-out and the first switch-on mode. The phone numbers are the
// numbers 1..8 that the notifications and remote access pages refer to.
//
// Controls, by name (the window and the command-line tool reach them so):
//   PhoneNumber1..PhoneNumber8          mask edits, the numbers
//   SendBalance1..SendBalance8          check boxes, send the balance report to the number
//   SimHeaterOn                         check box
//   SimHeaterHalfPower                  track bar -32..0 °C, 50 % power below it
//   SimHeaterFullPower                  track bar -32..0 °C, 100 % power below it
//   BalanceModePeriodic, BalanceModeThreshold            radio buttons
//   CriticalBalance, BalancePeriod      spin edits
//   BalanceRequest                      mask edit, the USSD request
//   EventCounter, CallAttempts, SmsAttempts              spin edits
//   SmsPrioritySmsFirst, SmsPriorityInTurn               radio buttons
//   AttemptOrderSequential, AttemptOrderCyclic           radio buttons
//   RoamingAllowed                      check box
//   GsmLossTimeout                      spin edit
//   FirstSwitchOnMode                   check box

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorValue.h"
#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Extended/EditorsText.h"
#include "Configurator/Extended/EditorsTrack.h"
#include "Configurator/Pages/PageControls.h"
#include "Configurator/Pages/PageItems.h"

#include <array>

namespace Zelmar {

// One phone number with its balance-report flag; its Id (0..7, the row on the page) picks its
// controls (PhoneNumber1 and SendBalance1 for the first) and addresses.
class TEditorPhoneNumberOptions : public TEditorsList {
public:
  explicit TEditorPhoneNumberOptions(IControlSource& AControls) : FControls{AControls} {}

  void Initialize(TConfigAccessor& AConfig) override;
  // No balance report goes to an empty number: the flag is enabled only with a number.
  void Update() override;

  TEditorPhoneNumber* FNumber = nullptr;
  TEditorFlag* FSendBalans = nullptr;

private:
  TPageControls FControls;
};

// The eight phone numbers, row "1" first.
class TEditorPhones : public TEditorsList {
public:
  explicit TEditorPhones(IControlSource& AControls) : FControls(AControls) {}

  void Initialize(TConfigAccessor& AConfig) override;

  const std::array<TEditorPhoneNumberOptions*, kPhoneCount>& Phones() const { return FPhones; }

private:
  IControlSource& FControls;
  std::array<TEditorPhoneNumberOptions*, kPhoneCount> FPhones{};
};

class TFormGeneral : public TEditorsForm {
public:
  using TEditorsForm::TEditorsForm;

  void Initialize() override;
  void Update() override;
  // Leaves the phone numbers and their balance flags alone: a reset keeps the owner's numbers.
  void MakeAsDefault() override;

  TEditorPhones* FНомераТелефонов = nullptr;
  TEditorFlag* FВключениеSIMподогрева = nullptr;
  TEditorTemperature* FТемератураПодогреваSIM = nullptr;
  TEditorEnumerationRadio* FРежимОтправкиСостоянияБаланса = nullptr;
  TEditorInteger* FУровеньКритичногоБаланса = nullptr;
  TEditorInteger* FПериодичностьОтправкиКаждые = nullptr;
  TEditorBalansCheckString* FСтрокаПроверкиБаланса = nullptr;
  TEditorInteger* FСчетчикСобытий = nullptr;
  TEditorInteger* FКоличествоПопытокДозвона = nullptr;
  TEditorInteger* FКоличествоПопытокОтправкиSMS = nullptr;
  TEditorEnumerationRadio* FПриоритетОтправкиSMS = nullptr;
  TEditorEnumerationRadio* FCпособПеребораПопыток = nullptr; // the C is Latin
  TEditorFlag* FРазрешитьРаботуВроуминге = nullptr;
  TEditorInteger* FGSMТаймаутНапропаданиеСети = nullptr;
  TEditorFlag* FРежимПервогоВключения = nullptr;
};

} // namespace Zelmar
