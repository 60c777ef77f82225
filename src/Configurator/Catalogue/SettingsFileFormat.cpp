/*
 * Turns the settings file into an image and back through a headless session of the pages. Loading
 * starts from the factory image and enters the file's settings; saving exports every setting of
 * the loaded image. Either side's fault becomes a TDocumentError.
 */
#include "Configurator/Catalogue/SettingsFileFormat.h"

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Catalogue/SettingsFile.h"

#include <sstream>

namespace Zelmar {

std::vector<std::uint8_t> TSettingsFileFormat::Load(const std::string& AText) {
  THeadlessPages Session;
  // Settings the file does not name keep their factory values.
  Session.Configurator.MakeAsDefault();
  try {
    ImportSettings(Session, AText);
  } catch (const TImportError& E) {
    throw TDocumentError(E.what());
  }
  const auto& Data = Session.Config.Data();
  return {Data.begin(), Data.end()};
}

std::string TSettingsFileFormat::Save(const std::vector<std::uint8_t>& AImage) {
  THeadlessPages Session;
  Session.Load(AImage);
  try {
    return ExportSettings(Settings(Session));
  } catch (const TExportError& E) {
    throw TDocumentError(std::string(E.what()) + "; сохраните конфигурацию в файл .720");
  }
}

} // namespace Zelmar
