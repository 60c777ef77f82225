/*
 * Converts between settings text and a configuration image. Each direction runs through a
 * throwaway headless page session, and import and export errors are rethrown as document errors.
 */
#include "Configurator/Settings/SettingsFileFormat.h"

#include "Configurator/Settings/HeadlessPages.h"
#include "Configurator/Settings/Settings.h"
#include "Configurator/Settings/SettingsFile.h"

#include <sstream>

namespace Zelmar {

std::vector<std::uint8_t> TSettingsFileFormat::Load(const std::string& AText) {
  THeadlessPages Session;
  // The import starts from what MakeAsDefault sets, not from the all-zero image the session is
  // constructed with.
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
  std::istringstream Source(std::string(AImage.begin(), AImage.end()));
  // The stream holds the image's bytes unchanged, for Read to take in as the image.
  Session.Config.Read(Source);
  Session.Configurator.Update(); // the pages show the image, as after a load
  try {
    return ExportSettings(Settings(Session));
  } catch (const TExportError& E) {
    // The export error's text is kept, and a hint to save the configuration as a .720 file is
    // appended.
    throw TDocumentError(std::string(E.what()) + "; сохраните конфигурацию в файл .720");
  }
}

} // namespace Zelmar
