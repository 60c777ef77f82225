#pragma once
// The settings whose shown values differ between two images, as the command line's diff lists
// them and the window's restore dialog shows a backup against the open document.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zelmar {

struct TDifference {
  std::string Page;
  std::string Name;
  std::string Caption;
  std::string Unit;
  bool Secret = false;
  bool Item = false; // the values are items of a list (yes and no included)
  std::string First;
  std::string Second;
  TLocation Location = {};
};

// In page order. Both sessions hold their image as loaded (refreshed).
std::vector<TDifference> FindDifferences(THeadlessPages& AFirst, THeadlessPages& ASecond);
// The same for two images, each taken as a load takes it (THeadlessPages::Load).
std::vector<TDifference> FindDifferences(std::span<const std::uint8_t> AFirst,
                                         std::span<const std::uint8_t> ASecond);

// ASession's settings whose values differ from ABase's, in page order: what an image changed
// against another, such as the factory image.
std::vector<TSetting> ChangedSettings(THeadlessPages& ASession, THeadlessPages& ABase);

// AInto with the bits of ALocations as AFrom holds them: AFrom's values of those settings.
// Both images hold the configuration's 8192 bytes.
std::vector<std::uint8_t> TakeSettings(std::vector<std::uint8_t> AInto,
                                       const std::vector<std::uint8_t>& AFrom,
                                       const std::vector<TLocation>& ALocations);

// A value as a difference shows it, in the chosen language as show prints it: an item
// translated, with its unit, a secret as "****".
std::string ShownValue(const TDifference& ADifference, const std::string& AValue);
// The same in the window's lists, where a blank would read as a value lost: nothing (a secret's
// too) as "(пусто)".
std::string ListedValue(const TDifference& ADifference, const std::string& AValue);

// The differences as the command line's diff prints them (and the window's dry run lists them):
// a heading per page and a line per setting, the first side's value first. Empty when there are
// none.
std::string DiffText(const std::vector<TDifference>& ADifferences);

} // namespace Zelmar
