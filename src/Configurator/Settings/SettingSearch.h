#pragma once
// Finding settings by what a technician remembers of them: a part of the caption, of a text the
// window shows over or beside the control (its hint, its group's title), or of the name 'set'
// takes. Case does not matter, nor "ё" against "е". Plain UTF-8 text, so that it is tested
// without a window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmar {

struct TSearchEntry {
  std::string Name;
  std::string Caption;
  // Further texts the setting is known by: hints, captions around its control.
  std::vector<std::string> Texts = {};
};

// AText in lower case (Latin and Cyrillic letters, Ukrainian ones included), "ё" as "е"; every
// other character, and bytes that are no UTF-8, as they are.
std::string FoldForSearch(std::string_view AText);

// The entries, folded once, searched as the user types.
class TSettingIndex {
public:
  explicit TSettingIndex(const std::vector<TSearchEntry>& AEntries);

  // The indices of the entries every word of AQuery is part of (a word need not start a word of
  // the entry's texts; a number must be whole): first those whose name or caption holds the
  // words in their order, then those that hold them in another order, then those that need
  // their further texts, each in the entries' order. None for a query of no words.
  std::vector<std::size_t> Find(std::string_view AQuery) const;

  std::size_t Count() const { return FEntries.size(); }

private:
  struct TFolded {
    std::string Own;    // name and caption
    std::string Others; // further texts
  };
  std::vector<TFolded> FEntries;
};

} // namespace Zelmar
