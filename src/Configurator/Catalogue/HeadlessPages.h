#pragma once
// The nine pages over an image of their own, on headless controls: what the command line edits,
// and what the window asks when it needs to know how a load would see an image.

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Editors/Configurator.h"

#include <cstdint>
#include <span>

namespace Zelmar {

struct THeadlessPages {
  // The pages are created; the image is all zero and not refreshed.
  THeadlessPages();
  THeadlessPages(const THeadlessPages&) = delete;
  // AImage as a load takes it: the pages refreshed, what they correct corrected. A shorter image
  // (a unit's shorter area) is the rest zeros, as a read file holds it.
  void Load(std::span<const std::uint8_t> AImage);
  THeadlessPages& operator=(const THeadlessPages&) = delete;

  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator{Config, Controls};
};

} // namespace Zelmar
