#pragma once
// The cells of a page's table (and the output actions set through a page's buttons), published
// by the page so that the catalogue lists each one as a setting by name and enters a value as
// the window's user would, without knowing the page.

#include "Configurator/Controls/Controls.h"
#include "Configurator/Core/Accessors.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar {

// How the user gives a cell its value.
enum class TCellEntry {
  // One of Items, item 0 being none: the user ticks row i - 1 of the cell's column for item i.
  Tick,
  // One of Items, chosen in the cell; Choose writes item i.
  Choice,
  // A text typed into the cell, MaxLength characters at most.
  Text,
  // An output action at ActionAddress, set through the output action dialog, which a double click
  // on the cell (or a click on the button Control, when there is no Cell) opens.
  Action,
};

struct TTableCell {
  std::string Name;
  std::string Caption;
  TCellEntry Entry;
  // The grid, or the button that opens the action dialog.
  std::string Control;
  std::optional<TGridCell> Cell;
  TLocation Location;
  // Tick and Choice.
  std::vector<std::string> Items = {};
  // The value as shown (no Action: the catalogue writes the action out).
  std::function<std::string()> Value = {};
  std::function<bool()> Enabled = {};
  // Why a value is refused while the cell is not enabled (context "Values").
  const char* Refusal = "";
  // Tick: the item stored now; Choice: writes an item.
  std::function<int()> Chosen = {};
  std::function<void(int)> Choose = {};
  // Text.
  std::size_t MaxLength = 0;
  // Action.
  TAddress ActionAddress = 0;
  // A damaged action is a problem to report (a button's); a cell shows the damage in its text.
  bool ReportDamage = false;
};

} // namespace Zelmar
