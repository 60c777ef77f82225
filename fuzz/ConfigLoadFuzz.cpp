// libFuzzer harness for loading a configuration image: whatever the 8192 bytes, the pages load
// them, every setting shows its value and problem, and the image a load corrected is one a second
// load leaves alone (a correction that needs a second pass would make every save differ).
//
//   config-load-fuzz [corpus folder] -max_total_time=60

#include "Configurator/Catalogue/Corrections.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace Zelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  // An image is always whole: a short input is padded with zeros, a long one cut.
  std::vector<std::uint8_t> Image(AData, AData + std::min(ASize, kConfigSize));
  Image.resize(kConfigSize, 0);

  THeadlessPages Pages;
  std::istringstream Source(std::string(Image.begin(), Image.end()));
  Pages.Config.Read(Source);
  Pages.Configurator.Update(); // as the document loads it
  for (const TSetting& Setting : Settings(Pages)) {
    (void)Setting.Value();
    (void)Setting.Problem();
    (void)Setting.Enabled();
  }
  (void)DescribeAll(FindCorrections(Image), false);

  const auto& Data = Pages.Config.Data();
  const std::vector<std::uint8_t> Corrected(Data.begin(), Data.end());
  for (const TCorrection& Correction : FindCorrections(Corrected))
    if (Correction.Changes()) {
      std::fprintf(stderr, "a second load corrects again: %s\n", Describe(Correction).c_str());
      std::abort();
    }
  return 0;
}
