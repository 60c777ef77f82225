#pragma once
// Finding settings by what a technician remembers of them: a part of the caption (in any of the
// program's languages), of a text the window shows over or beside the control (its hint, its
// group's title), or of the name 'set' takes. Case does not matter, nor "ё" against "е", nor one
// typo in a word. Plain UTF-8 text, so that it is tested without a window.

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
  // The caption in the program's other languages; it counts as the caption.
  std::vector<std::string> Translations = {};
};

// AText in lower case (Latin and Cyrillic letters, Ukrainian ones included), "ё" as "е"; every
// other character, and bytes that are no UTF-8, as they are.
std::string FoldForSearch(std::string_view AText);

// Whether ACaption reads as a key rather than as words: two words run together
// ("ИзвещениеСиреной", "Выход1.Режим") or a capital starting a word inside a phrase
// ("Извещение Сиреной"). The window then names the setting by what its control shows.
bool IsKeyLikeCaption(std::string_view ACaption);
// Such a caption as words: "Запирание ЦЗ при включении двигателя", "Выход 1: режим".
std::string CaptionAsWords(std::string_view ACaption);

// The entries, folded once, searched as the user types.
class TSettingIndex {
public:
  explicit TSettingIndex(const std::vector<TSearchEntry>& AEntries);

  // The indices of the entries every word of AQuery is part of (a word need not start a word of
  // the entry's texts; a number must be whole). Best first:
  //   1. every word is a whole word of the name or caption, the words in their order, then in
  //      another order;
  //   2. the words are parts of the name's or caption's words, in their order, then not;
  //   3. the further texts are needed (whole words first, then parts);
  //   4. a word is found only with one typo (a letter changed, added, left out, or two swapped;
  //      words of four letters and more, never numbers) at the start of a word;
  // each in the entries' order. None for a query of no words.
  std::vector<std::size_t> Find(std::string_view AQuery) const;

  std::size_t Count() const { return FEntries.size(); }

private:
  struct TFolded {
    std::u32string Own;    // name and captions
    std::u32string Others; // further texts
  };
  std::vector<TFolded> FEntries;
};

} // namespace Zelmar
