#pragma once
// The configuration pages, each declared once: how it is made, the caption and picture of its
// tab, and its place. The window's tabs, the headless pages and the command line all walk this
// one list, so a new page is a row here, its form and its layout.

#include "Configurator/Editors/Configurator.h"
#include "Configurator/Pages/TableCells.h"

#include <span>
#include <string>

namespace Zelmar {

struct TPageKind {
  // Names the page to the window's layouts ("Inputs"); never shown.
  const char* Name;
  // The caption of its tab, in Russian (translated as a caption where it is shown).
  const char* Caption;
  // The tab's 24 x 24 picture: the name of an image among the window's resources.
  const char* Icon;
  // Makes the page in AConfigurator (or finds it made).
  TEditorsForm& (*Create)(TConfigurator& AConfigurator);
  // Whether AForm is this page.
  bool (*Shows)(const TEditorsForm& AForm);
  // The cells of its tables, which the catalogue lists beside the editors' settings; null for a
  // page without a table.
  std::vector<TTableCell> (*TableCells)(TEditorsForm& AForm);
};

// Every page, in the order the window shows them; that order is the order in which the pages
// refresh and write their defaults.
std::span<const TPageKind> PageKinds();

// The row of AForm's page; null for a form that is no page of the list.
const TPageKind* PageKindOf(const TEditorsForm& AForm);

void CreatePages(TConfigurator& AConfigurator);

// The caption of the tab that shows AForm ("Входы", "Выходы", ...).
std::string PageCaption(const TEditorsForm& AForm);

} // namespace Zelmar
