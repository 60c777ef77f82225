/*
 * Builds the pages over their own accessor and headless controls. A load reads an image through
 * the accessor, then refreshes the pages.
 */
#include "Configurator/Catalogue/HeadlessPages.h"

#include "Configurator/Pages/Pages.h"

#include <sstream>
#include <string>

namespace Zelmar {

THeadlessPages::THeadlessPages() { CreatePages(Configurator); }

void THeadlessPages::Load(std::span<const std::uint8_t> AImage) {
  std::string Bytes(AImage.begin(), AImage.end());
  // Zero padding up to kConfigSize lets a shorter image be read whole.
  if (Bytes.size() < kConfigSize) Bytes.resize(kConfigSize, '\0');
  std::istringstream Source(Bytes);
  Config.Read(Source);
  Configurator.Update();
}

} // namespace Zelmar
