#pragma once
// The nine pages over an image of their own, on headless controls: what the command line edits,
// and what the window asks when it needs to know how a load would see an image.

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Editors/Configurator.h"

namespace Zelmar {

struct THeadlessPages {
  // The pages are created; the image is all zero and not refreshed.
  THeadlessPages();
  THeadlessPages(const THeadlessPages&) = delete;
  THeadlessPages& operator=(const THeadlessPages&) = delete;

  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator{Config, Controls};
};

} // namespace Zelmar
