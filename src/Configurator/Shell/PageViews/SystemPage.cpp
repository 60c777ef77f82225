/*
 * Builds the system page. Eight numbered phone rows, each with a number edit and a send-balance
 * check, sit over a SIM-heater group with two tracks in the left column. Balance, Calls and GSM
 * groups stack in the right column.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QGridLayout>

namespace Zelmar::Shell {

QWidget* SystemPage(TBuilder& B, TPageButtons& /*AButtons*/) {
  // The header row leaves the row-number and phone columns untitled and names only the third, the
  // send-balance checks.
  auto* Phones = B.Group(TrNoop("Captions", "Номера телефонов"),
                         {{nullptr, nullptr, B.Label(TrNoop("Captions", "Отправлять баланс"))}});
  auto* Grid = static_cast<QGridLayout*>(Phones->layout());
  // Rows 1 to 8 follow the header at row 0; each label shows k + 1, as k counts from 0.
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Edit(N("PhoneNumber", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("SendBalance", k)), k + 1, 2);
  }
  // Each heater track gets the same caption text as the label beside it.
  auto* Heater = B.Group(TrNoop("Captions", "Обогрев SIM-карты при отрицательных температурах"),
                         {{B.Check("SimHeaterOn")},
                          {B.Label(TrNoop("Captions", "50%    мощности")),
                           B.Track("SimHeaterHalfPower", TrNoop("Captions", "50%    мощности"))},
                          {B.Label(TrNoop("Captions", "100%  мощности")),
                           B.Track("SimHeaterFullPower", TrNoop("Captions", "100%  мощности"))}});
  // The mode's caption comes from its first radio's control, as the SMS priority's does in Calls.
  auto* Balance = B.Group(TrNoop("Captions", "Баланс"),
                          {{B.CaptionOf("BalanceModePeriodic"),
                            B.Radios({"BalanceModePeriodic", "BalanceModeThreshold"}, true)},
                           {B.CaptionOf("CriticalBalance"), B.Measured("CriticalBalance")},
                           {B.CaptionOf("BalancePeriod"), B.Measured("BalancePeriod")},
                           {B.CaptionOf("BalanceRequest"), B.Edit("BalanceRequest")}});
  auto* Calls = B.Group(TrNoop("Captions", "Извещения"),
                        {{B.CaptionOf("EventCounter"), B.Measured("EventCounter")},
                         {B.CaptionOf("CallAttempts"), B.Measured("CallAttempts")},
                         {B.CaptionOf("SmsAttempts"), B.Measured("SmsAttempts")},
                         {B.CaptionOf("SmsPrioritySmsFirst"),
                          B.Radios({"SmsPrioritySmsFirst", "SmsPriorityInTurn"}, true)},
                         {B.Label(TrNoop("Captions", "Способ перебора попыток")),
                          B.Radios({"AttemptOrderSequential", "AttemptOrderCyclic"})}});
  // The group's title is the plain "GSM", given without a TrNoop context.
  auto* Gsm = B.Group("GSM", {{B.Check("RoamingAllowed")},
                              {B.Label(TrNoop("Captions", "Время реакции на пропадание GSM")),
                               B.Measured("GsmLossTimeout")},
                              {B.Check("FirstSwitchOnMode")}});
  return B.Side({B.Column({Phones, Heater}), B.Column({Balance, Calls, Gsm})});
}

} // namespace Zelmar::Shell
