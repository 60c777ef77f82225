#include "Configurator/Pages/Pages.h"

#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Zelmar {
namespace {

TEST(PageList, CreatesEachPageOnceInListOrderAndKnowsEachFormsRow) {
  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator(Config, Controls);
  CreatePages(Configurator);
  CreatePages(Configurator); // a page once made is found, not made again
  const std::span<const TPageKind> Kinds = PageKinds();
  ASSERT_EQ(Configurator.Forms().size(), Kinds.size());
  std::set<std::string> Names, Captions, Icons;
  for (std::size_t i = 0; i < Kinds.size(); ++i) {
    const TEditorsForm& Form = *Configurator.Forms()[i];
    EXPECT_EQ(PageKindOf(Form), &Kinds[i]) << Kinds[i].Name;
    EXPECT_EQ(PageCaption(Form), Kinds[i].Caption);
    for (std::size_t Other = 0; Other < Kinds.size(); ++Other)
      EXPECT_EQ(Kinds[Other].Shows(Form), Other == i)
          << Kinds[Other].Name << " shows " << Kinds[i].Name;
    EXPECT_TRUE(Names.insert(Kinds[i].Name).second) << Kinds[i].Name;
    EXPECT_TRUE(Captions.insert(Kinds[i].Caption).second) << Kinds[i].Caption;
    EXPECT_TRUE(Icons.insert(Kinds[i].Icon).second) << Kinds[i].Icon;
  }
}

} // namespace
} // namespace Zelmar
