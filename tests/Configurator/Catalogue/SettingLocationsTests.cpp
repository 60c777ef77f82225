// Where every setting lies in the image: bits of its own, and bits that carry its value, and
// only its value, from one image into another.

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/Settings.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

namespace Zelmar {
namespace {

using TImage = std::vector<std::uint8_t>;

// The pages over an image, refreshed as a load leaves them.
class TLoaded {
public:
  TLoaded() : All(Settings(Pages)) {}

  // The refresh would correct what depends on other settings; without it the settings read
  // the image's bits as they are.
  void Load(const TImage& AImage, bool ARefresh = true) {
    std::istringstream Stream(std::string(AImage.begin(), AImage.end()));
    Pages.Config.Read(Stream);
    if (ARefresh) Pages.Configurator.Update();
  }
  TImage Image() const { return {Pages.Config.Data().begin(), Pages.Config.Data().end()}; }
  std::vector<std::string> Values() const {
    std::vector<std::string> Result;
    for (const TSetting& Setting : All)
      Result.push_back(Setting.Value());
    return Result;
  }

  THeadlessPages Pages;
  std::vector<TSetting> All;
};

TEST(SettingLocations, EverySettingHasBitsOfItsOwnInsideTheImage) {
  TLoaded Loaded;
  ASSERT_GT(Loaded.All.size(), 700u);
  std::map<TAddress, std::pair<std::uint8_t, std::string>> Owners; // bits taken, by whom
  for (const TSetting& Setting : Loaded.All) {
    SCOPED_TRACE(Setting.Name);
    EXPECT_FALSE(Setting.Location.empty());
    for (const TLocationByte& Byte : Setting.Location) {
      ASSERT_LT(Byte.Address, kConfigSize);
      EXPECT_NE(Byte.Mask, 0);
      auto& [Taken, Owner] = Owners[Byte.Address];
      EXPECT_EQ(Taken & Byte.Mask, 0) << "address " << Byte.Address << " shared with " << Owner;
      Taken = static_cast<std::uint8_t>(Taken | Byte.Mask);
      Owner = Setting.Name;
    }
  }
}

// Each setting the two images show differently, taken alone from the other image: the setting
// then holds the other image's value, and every other setting its own as before (what a refresh
// then corrects is the pages' rules, not the location's).
TEST(SettingLocations, TakingASettingCarriesItsValueAndNoOther) {
  TLoaded Base, Other, Mixed;
  Base.Pages.Configurator.MakeAsDefault();
  const TImage Factory = Base.Image();
  std::mt19937 Random(720);
  TImage Noise(kConfigSize);
  for (std::uint8_t& Byte : Noise)
    Byte = static_cast<std::uint8_t>(Random());
  TImage Inverted = Factory;
  for (std::uint8_t& Byte : Inverted)
    Byte = static_cast<std::uint8_t>(~Byte);
  for (const TImage& Source : {Noise, Inverted}) {
    Other.Load(Source);
    const TImage From = Other.Image(); // as a load leaves it, corrections made
    const std::vector<std::string> Before = Base.Values(), Wanted = Other.Values();
    int Differing = 0;
    for (std::size_t I = 0; I < Base.All.size(); ++I) {
      if (Before[I] == Wanted[I]) continue;
      ++Differing;
      SCOPED_TRACE(Base.All[I].Name);
      Mixed.Load(TakeSettings(Factory, From, {Base.All[I].Location}), false);
      const std::vector<std::string> After = Mixed.Values();
      EXPECT_EQ(After[I], Wanted[I]);
      for (std::size_t J = 0; J < After.size(); ++J) {
        if (J == I) continue;
        EXPECT_EQ(After[J], Before[J]) << Base.All[J].Name << " changed too";
      }
    }
    EXPECT_GT(Differing, 200);
  }
}

} // namespace
} // namespace Zelmar
