#pragma once
// The factory configuration with settings entered by name, as `set` enters them: the image a
// test expects after such edits.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Zelmar {

inline std::vector<std::uint8_t>
ImageWith(const std::vector<std::pair<std::string, std::string>>& AValues) {
  THeadlessPages Pages;
  Pages.Configurator.MakeAsDefault();
  const std::vector<TSetting> All = Settings(Pages);
  for (const auto& [Name, Value] : AValues) {
    const TSetting* Setting = FindSetting(All, Name);
    if (!Setting) throw std::invalid_argument("no setting " + Name);
    Setting->Enter(Value);
  }
  return {Pages.Config.Data().begin(), Pages.Config.Data().end()};
}

} // namespace Zelmar
