/*
 * Compares two page sessions setting by setting through the Settings catalogue and keeps the
 * settings whose shown values differ, for the text helpers below to render. ChangedSettings makes
 * the same comparison but returns the catalogue entries themselves. TakeSettings works on raw
 * images instead, copying chosen settings' bits from one image into another.
 */
#include "Configurator/Catalogue/Differences.h"

#include "Common/Check.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/Settings.h"

namespace Zelmar {

std::vector<TDifference> FindDifferences(THeadlessPages& AFirst, THeadlessPages& ASecond) {
  const std::vector<TSetting> A = Settings(AFirst), B = Settings(ASecond);
  std::vector<TDifference> Differences;
  // Entries are paired by index, so both catalogues must list the same settings in the same order.
  // The loop stops at the shorter list.
  for (std::size_t I = 0; I < A.size() && I < B.size(); ++I) {
    std::string First = A[I].Value(), Second = B[I].Value();
    if (First == Second) continue;
    // Item is true for any setting with a list of items; flags count too, since their list is
    // "нет" and "да".
    Differences.push_back({A[I].Page, A[I].Name, A[I].Caption, A[I].Unit, A[I].Secret,
                           !A[I].Items.empty(), std::move(First), std::move(Second),
                           A[I].Location});
  }
  return Differences;
}

std::vector<TDifference> FindDifferences(std::span<const std::uint8_t> AFirst,
                                         std::span<const std::uint8_t> ASecond) {
  // Each image is loaded into its own session first, so the values compared are those a load has
  // already corrected.
  THeadlessPages First, Second;
  First.Load(AFirst);
  Second.Load(ASecond);
  return FindDifferences(First, Second);
}

std::vector<TSetting> ChangedSettings(THeadlessPages& ASession, THeadlessPages& ABase) {
  std::vector<TSetting> All = Settings(ASession), Changed;
  const std::vector<TSetting> Base = Settings(ABase);
  for (std::size_t I = 0; I < All.size() && I < Base.size(); ++I)
    if (All[I].Value() != Base[I].Value()) Changed.push_back(std::move(All[I]));
  return Changed;
}

std::vector<std::uint8_t> TakeSettings(std::vector<std::uint8_t> AInto,
                                       const std::vector<std::uint8_t>& AFrom,
                                       const std::vector<TLocation>& ALocations) {
  // Both sizes are checked before any byte is indexed.
  ZCHECK(AInto.size() >= kConfigSize && AFrom.size() >= kConfigSize);
  for (const TLocation& Location : ALocations)
    for (const TLocationByte& Byte : Location) {
      ZCHECK(Byte.Address < kConfigSize);
      std::uint8_t& Into = AInto[Byte.Address];
      // Only the masked bits are taken from AFrom. With Mask 0x0F, Into 0xA5 and From 0x3C, the
      // result is (0xA5 & 0xF0) | (0x3C & 0x0F) = 0xAC.
      Into = static_cast<std::uint8_t>((Into & ~Byte.Mask) | (AFrom[Byte.Address] & Byte.Mask));
    }
  return AInto;
}

std::string ShownValue(const TDifference& ADifference, const std::string& AValue) {
  // The secret check comes first, so a secret's value is never translated or printed.
  if (ADifference.Secret) return "****";
  const std::string Value = ADifference.Item ? TrCaption(AValue) : AValue;
  return ADifference.Unit.empty() ? Value : Value + " " + TrCaption(ADifference.Unit);
}

std::string ListedValue(const TDifference& ADifference, const std::string& AValue) {
  return AValue.empty() ? Tr("Values", "(пусто)") : ShownValue(ADifference, AValue);
}

std::string DiffText(const std::vector<TDifference>& ADifferences) {
  std::string Text, Page;
  for (const TDifference& D : ADifferences) {
    // Page starts empty, so a heading is written before the first difference unless that
    // difference's page is empty.
    if (D.Page != Page) Text += "== " + TrCaption(Page = D.Page) + " ==\n";
    Text += D.Name + " «" + TrCaption(D.Caption) + "»: " + ShownValue(D, D.First) + " | " +
            ShownValue(D, D.Second) + "\n";
  }
  return Text;
}

} // namespace Zelmar
