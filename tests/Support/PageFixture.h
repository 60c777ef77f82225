#pragma once
// A configurator over a fresh image with headless controls and one page of the program, built
// as the window builds it; the test reaches the page's controls by name.

#include "Support/EditorFixture.h"

namespace Zelmar::Testing {

template <class TForm> class TPageFixture : public testing::Test {
protected:
  TBytes Bytes(TAddress AAddress, std::size_t ACount) const {
    return ImageBytes(Config, AAddress, ACount);
  }
  THeadlessCheckBox& Check(const std::string& AName) {
    return Controls.Get<THeadlessCheckBox>(AName);
  }
  THeadlessRadioButton& Radio(const std::string& AName) {
    return Controls.Get<THeadlessRadioButton>(AName);
  }
  THeadlessMaskEdit& Edit(const std::string& AName) {
    return Controls.Get<THeadlessMaskEdit>(AName);
  }

  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator{Config, Controls};
  TForm& Page = Configurator.template GetForm<TForm>();
};

} // namespace Zelmar::Testing
