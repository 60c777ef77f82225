/*
 * Checks the page list that CreatePages builds into a configurator. Forms follow the PageKinds
 * order, one per kind, a repeated call adds none, and names, captions and icons differ between
 * kinds. Two further tests walk what the pages expose: the published table cells, which need
 * unique names, captions, locations with bits no other cell takes and an existing control or grid
 * cell, and the bound controls, whose labels must equal their editors' captions.
 */
#include "Configurator/Pages/Pages.h"

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Extended/EditorsTrack.h"

#include <gtest/gtest.h>

#include <functional>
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
    // A kind's Shows must hold for its own form and for no other.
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
  // Bits already claimed per address; a later mask that meets set bits means two cells share them.
  std::map<TAddress, std::uint8_t> Taken;
  std::size_t Count = 0;
  for (const auto& Form : Configurator.Forms()) {
    const TPageKind* Kind = PageKindOf(*Form);
    ASSERT_NE(Kind, nullptr);
    // Kinds without TableCells publish no cells and are passed over.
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

// A layout shows a row's or a column's caption by asking the control for it: every control an
// editor binds carries that editor's caption, as do a radio group's buttons and a single track.
TEST(PageList, EveryBoundControlCarriesItsEditorsCaptionAsLabel) {
  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator(Config, Controls);
  CreatePages(Configurator);
  int Labelled = 0;
  // Held in a std::function so the lambda can call itself for nested editor lists.
  std::function<void(TEditor&)> Check = [&](TEditor& AEditor) {
    if (IControl* Control = AEditor.VisualEditor()) {
      EXPECT_EQ(Control->Label(), AEditor.Caption()) << Controls.NameOf(Control);
      ++Labelled;
    }
    // A radio group labels each of its buttons besides any control VisualEditor returns.
    if (auto* Group = dynamic_cast<TEditorEnumerationRadio*>(&AEditor))
      for (IRadioButton* Radio : Group->RadioButtons()) {
        EXPECT_EQ(Radio->Label(), AEditor.Caption()) << Controls.NameOf(Radio);
        ++Labelled;
      }
    if (auto* Track = dynamic_cast<TEditorTrack*>(&AEditor)) {
      EXPECT_EQ(Track->Track()->Label(), AEditor.Caption()) << Controls.NameOf(Track->Track());
      ++Labelled;
    }
    // Lists are walked recursively, so editors nested at any depth are checked.
    if (auto* List = dynamic_cast<TEditorsList*>(&AEditor))
      for (int k = 0; k < List->Editors().Count(); ++k)
        Check(List->Editors().Item(k));
  };
  for (const auto& Form : Configurator.Forms())
    Check(Form->Editors());
  // The count keeps the test from passing when the walk finds no bound controls.
  EXPECT_GT(Labelled, 150);
}

} // namespace
} // namespace Zelmar
