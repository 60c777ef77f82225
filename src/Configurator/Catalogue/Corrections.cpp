/*
 * Finds what loading a configuration image would change. The image is read into two separate page
 * sets, and only the second is refreshed by Update; each setting's value there is compared with
 * the first's, matched by name. Describe and DescribeAll turn the result into one line per
 * setting.
 */
#include "Configurator/Catalogue/Corrections.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <map>
#include <sstream>

namespace Zelmar {

namespace {

void ReadImage(THeadlessPages& APages, const std::vector<std::uint8_t>& AImage) {
  std::istringstream Stream(std::string(AImage.begin(), AImage.end()));
  APages.Config.Read(Stream);
}

} // namespace

std::vector<TCorrection> FindCorrections(const std::vector<std::uint8_t>& AImage) {
  // The values as stored: the catalogue reads the image and never repairs it.
  THeadlessPages Stored;
  ReadImage(Stored, AImage);
  std::map<std::string, std::string> StoredValues;
  for (const TSetting& Setting : Settings(Stored))
    StoredValues[Setting.Name] = Setting.Value();

  THeadlessPages Loaded;
  ReadImage(Loaded, AImage);
  // Update may rewrite values that load refused; that difference is what gets reported.
  Loaded.Configurator.Update(); // as a load refreshes the pages, corrections and all
  std::vector<TCorrection> Corrections;
  for (const TSetting& Setting : Settings(Loaded)) {
    TCorrection Correction{Setting.Page,    Setting.Name,   Setting.Caption,
                           Setting.Unit,    Setting.Secret, StoredValues.at(Setting.Name),
                           Setting.Value(), std::nullopt};
    // A problem is looked for only on settings that stay the same.
    if (!Correction.Changes()) Correction.Problem = Setting.Problem();
    // Settings that neither change nor have a problem are left out, so an empty result means
    // nothing to report.
    if (Correction.Changes() || Correction.Problem) Corrections.push_back(std::move(Correction));
  }
  return Corrections;
}

std::string Describe(const TCorrection& ACorrection) {
  const std::string Unit = ACorrection.Unit.empty() ? "" : " " + TrCaption(ACorrection.Unit);
  auto Shown = [&](const std::string& AValue) {
    // Secret values show as **** on both sides of the arrow, and the unit follows the value.
    return ACorrection.Secret ? std::string("****") : AValue + Unit;
  };
  std::string Line = TrCaption(ACorrection.Page) + ": " + ACorrection.Name + " «" +
                     TrCaption(ACorrection.Caption) + "»: ";
  if (ACorrection.Changes())
    return Line + Shown(ACorrection.Stored) + " -> " + Shown(ACorrection.Corrected);
  return Line + Shown(ACorrection.Stored) + " — " + ACorrection.Problem.value_or("");
}

std::string DescribeAll(const std::vector<TCorrection>& ACorrections, bool AOnlyChanges) {
  std::string Lines;
  for (const TCorrection& Correction : ACorrections)
    if (!AOnlyChanges || Correction.Changes()) Lines += Describe(Correction) + "\n";
  return Lines;
}

} // namespace Zelmar
