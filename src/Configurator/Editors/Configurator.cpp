#include "Configurator/Editors/Configurator.h"

namespace Zelmar {

TConfigurator::TConfigurator(TConfigAccessor& AConfig, IControlSource& AControls)
    : FConfig(AConfig), FControls(AControls) {}

TConfigurator::~TConfigurator() {
  // Last created, first freed.
  while (!FForms.empty())
    FForms.pop_back();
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
  FConfig.MakeAsDefault();
}

} // namespace Zelmar
