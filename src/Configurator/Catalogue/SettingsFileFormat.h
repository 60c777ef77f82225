#pragma once
// The settings file (JSON, as export writes and import reads it) as a kind of file the window's
// document opens and saves.

#include "Configurator/Document/ConfigDocument.h"

namespace Zelmar {

class TSettingsFileFormat : public ISettingsFileFormat {
public:
  std::string Extension() const override { return kSettingsFileExtension; }
  // The factory image with the file's settings entered as import enters them.
  std::vector<std::uint8_t> Load(const std::string& AText) override;
  std::string Save(const std::vector<std::uint8_t>& AImage) override;
};

} // namespace Zelmar
