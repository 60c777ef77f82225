#include "Configurator/Pages/Pages.h"

#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <gtest/gtest.h>

#include <map>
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

// The cells the pages publish are what the catalogue lists and enters: each needs a name and bits
// of its own, and a cell its grid has.
TEST(PageList, PublishedCellsHaveNamesAndBitsOfTheirOwnAndLieInTheirGrids) {
  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator(Config, Controls);
  CreatePages(Configurator);
  std::set<std::string> Names;
  std::map<TAddress, std::uint8_t> Taken;
  std::size_t Count = 0;
  for (const auto& Form : Configurator.Forms()) {
    const TPageKind* Kind = PageKindOf(*Form);
    ASSERT_NE(Kind, nullptr);
    if (!Kind->TableCells) continue;
    for (const TTableCell& Cell : Kind->TableCells(*Form)) {
      ++Count;
      EXPECT_TRUE(Names.insert(Cell.Name).second) << Cell.Name;
      EXPECT_FALSE(Cell.Caption.empty()) << Cell.Name;
      EXPECT_FALSE(Cell.Location.empty()) << Cell.Name;
      for (const TLocationByte& Byte : Cell.Location) {
        EXPECT_EQ(Taken[Byte.Address] & Byte.Mask, 0) << Cell.Name << " at " << Byte.Address;
        Taken[Byte.Address] |= Byte.Mask;
      }
      ASSERT_NE(Controls.Find(Cell.Control), nullptr) << Cell.Name;
      if (Cell.Cell) {
        const auto& Grid = Controls.Get<THeadlessGrid>(Cell.Control);
        EXPECT_LT(Cell.Cell->Row, Grid.RowCount()) << Cell.Name;
        EXPECT_LT(Cell.Cell->Column, static_cast<int>(Grid.Columns().size())) << Cell.Name;
      }
    }
  }
  EXPECT_GT(Count, 0u);
}

} // namespace
} // namespace Zelmar
