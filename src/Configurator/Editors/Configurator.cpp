/*
 * Keeps the configuration pages and runs the program-wide actions over them. GetForm, in the
 * header, creates each page the first time it is asked for and keeps it to the end. Update and
 * MakeAsDefault visit the pages in creation order.
 */
#include "Configurator/Editors/Configurator.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmar {

TConfigurator::TConfigurator(TConfigAccessor& AConfig, IControlSource& AControls)
    : FConfig(AConfig), FControls(AControls) {}

TConfigurator::~TConfigurator() {
  // Last created, first freed.
  while (!FForms.empty())
    FForms.pop_back();
}

void TConfigurator::SetFactoryAccessCode(const std::string& ACode) {
  // "0123" passes, while "123", "12345" and "12a4" throw. On a throw the old code stays.
  if (ACode.size() != 4 || !std::all_of(ACode.begin(), ACode.end(), [](char ACharacter) {
        return ACharacter >= '0' && ACharacter <= '9';
      }))
    throw std::invalid_argument("the factory code is four decimal digits: \"" + ACode + "\"");
  FFactoryAccessCode = ACode;
}

void TConfigurator::Update() {
  for (const auto& Form : FForms)
    Form->Update();
}

void TConfigurator::MakeAsDefault() {
  for (const auto& Form : FForms) {
    Form->MakeAsDefault();
    Form->Update();
  }
  // The image is marked as defaults only after every page has written its own defaults into it.
  FConfig.MakeAsDefault();
}

} // namespace Zelmar
