// The settings file as the document's second kind of file.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/SettingsFileFormat.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

// Builds the factory image by resetting a fresh headless session's configurator to its defaults
// and copying the config bytes, so each caller gets its own copy to change.
std::vector<std::uint8_t> Factory() {
  THeadlessPages Session;
  Session.Configurator.MakeAsDefault();
  return {Session.Config.Data().begin(), Session.Config.Data().end()};
}

// An empty "settings" object must load as the factory image. A byte changed away from the factory
// value must come back from Save then Load, and must appear in the text under its setting's name.
TEST(SettingsFileFormat, AFileNamingNothingGivesTheFactoryImageAndSavingItGivesItBack) {
  TSettingsFileFormat Format;
  const auto Empty =
      Format.Load(R"({"format": "zelmar720-settings", "version": 1, "settings": {}})");
  EXPECT_EQ(Empty, Factory());
  auto Changed = Factory();
  Changed[4810] = 4; // input 1's mode
  const std::string Text = Format.Save(Changed);
  EXPECT_NE(Text.find("\"InputMode1\""), std::string::npos);
  EXPECT_EQ(Format.Load(Text), Changed);
}

TEST(SettingsFileFormat, AFaultyFileIsADocumentErrorSayingWhy) {
  TSettingsFileFormat Format;
  try {
    // A truncated document must throw TDocumentError with a reason in its text; if Load returns
    // normally, the test fails.
    Format.Load("{");
    FAIL() << "loaded";
  } catch (const TDocumentError& E) {
    EXPECT_NE(std::string(E.what()).find("не JSON"), std::string::npos) << E.what();
  }
}

} // namespace
} // namespace Zelmar
