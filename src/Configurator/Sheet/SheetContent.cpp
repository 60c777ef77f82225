/*
 * Builds the settings sheet from an image. A session loaded with the image is compared with one
 * set to factory defaults to give the changed-settings section. The private settings fill the key
 * and phone sections. Key slots show only that a code is written, and phone numbers are masked on
 * request.
 */
#include "Configurator/Sheet/SheetContent.h"

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Catalogue/ShowText.h"
#include "Configurator/Core/Tr.h"

#include <algorithm>
#include <cctype>

namespace Zelmar {

namespace {

// Empty values add no fact row, including an absent IMEI or firmware, which is passed as "".
void AddFact(TSheet& ASheet, const char* ALabel, const std::string& AValue) {
  if (!AValue.empty()) ASheet.Facts.push_back({Tr("Sheet", ALabel), AValue});
}

// The row of AGroups' last group, a new group when the page changes.
void AddRow(std::vector<TSheetGroup>& AGroups, const std::string& ATitle, TSheetRow ARow) {
  // A new group starts only when the title differs from the last group's, so rows must arrive
  // grouped by page. Key and phone rows pass an empty title and so all share one group.
  if (AGroups.empty() || AGroups.back().Title != ATitle) AGroups.push_back({ATitle, {}});
  AGroups.back().Rows.push_back(std::move(ARow));
}

} // namespace

std::string MaskedPhoneNumber(const std::string& ANumber) {
  // For example, "+7 912 345-67-89" has 11 digits, so the first 9 are masked, giving "+• •••
  // •••-••-89". With two digits or fewer, nothing is masked.
  const auto Digits = std::count_if(ANumber.begin(), ANumber.end(),
                                    [](unsigned char C) { return std::isdigit(C) != 0; });
  std::string Masked;
  long Seen = 0;
  for (char C : ANumber) {
    const bool Digit = std::isdigit(static_cast<unsigned char>(C)) != 0;
    // The && keeps Seen counting digits only. "•" is several bytes in UTF-8, so the result is
    // longer in bytes than the input.
    Masked += Digit && ++Seen <= Digits - 2 ? std::string("•") : std::string(1, C);
  }
  return Masked;
}

TSheet MakeSheet(std::span<const std::uint8_t> AImage, const TSheetOptions& AOptions) {
  THeadlessPages Session, Factory;
  Session.Load(AImage);
  Factory.Configurator.MakeAsDefault();

  TSheet Sheet;
  Sheet.Title = Tr("Sheet", "Лист настроек Zelmar720");
  AddFact(Sheet, TrNoop("Sheet", "Мастерская"), AOptions.Workshop);
  AddFact(Sheet, TrNoop("Sheet", "Мастер"), AOptions.Technician);
  AddFact(Sheet, TrNoop("Sheet", "Дата"), AOptions.Date);
  AddFact(Sheet, TrNoop("Sheet", "IMEI"), AOptions.Imei.value_or(""));
  AddFact(Sheet, TrNoop("Sheet", "Прошивка"), AOptions.Firmware.value_or(""));

  TSheetSection Changed{Tr("Sheet", "Настройки, отличные от заводских"),
                        {},
                        Tr("Sheet", "Все настройки — заводские.")};
  // Only settings whose values differ between the loaded image and the factory session are listed
  // here.
  for (const TSetting& S : ChangedSettings(Session, Factory))
    if (S.Private == TSetting::TPrivate::No) // keys and phones have sections of their own
      AddRow(Changed.Groups, TrCaption(S.Page),
             {TrCaption(S.Caption), ShownItem(S, false),
              S.Unit.empty() ? std::string() : TrCaption(S.Unit)});

  // Only whether a slot holds a key: a code would open the car.
  TSheetSection Keys{Tr("Sheet", "Ключи"), {}, Tr("Sheet", "Ключи не записаны.")};
  TSheetSection Phones{
      Tr("Sheet", "Телефонные номера"), {}, Tr("Sheet", "Телефонные номера не заданы.")};
  // All settings are walked here, not just changed ones. A key or phone counts only when its value
  // is not empty.
  for (const TSetting& S : Settings(Session)) {
    const std::string Value = S.Value();
    if (Value.empty()) continue;
    if (S.Private == TSetting::TPrivate::KeyCode)
      AddRow(Keys.Groups, {}, {TrCaption(S.Caption), Tr("Sheet", "записан")});
    else if (S.Private == TSetting::TPrivate::PhoneNumber)
      AddRow(Phones.Groups, {},
             {TrCaption(S.Caption), AOptions.MaskPhones ? MaskedPhoneNumber(Value) : Value});
  }
  Sheet.Sections = {std::move(Changed), std::move(Keys), std::move(Phones)};
  return Sheet;
}

} // namespace Zelmar
