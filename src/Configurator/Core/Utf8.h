#pragma once
// UTF-8 text: the one check of its form and the one case folding of the program. Well-formed
// means the shortest form of a code point up to U+10FFFF that is no surrogate (D800..DFFF).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Zelmar {

// One character of a UTF-8 text.
struct TUtf8Char {
  char32_t Code;      // its code point
  std::size_t Length; // its bytes, 1 to 4
};

// The character whose sequence starts at AText[AAt] (AAt < AText.size()); none when no
// well-formed sequence starts there: a stray continuation byte, a lead byte without its
// continuation bytes (cut short by the end included), an overlong form, a surrogate, a code point
// past U+10FFFF.
std::optional<TUtf8Char> Utf8CharAt(std::string_view AText, std::size_t AAt);

// The offset of the first byte that breaks UTF-8, or none for a well-formed text.
std::optional<std::size_t> InvalidUtf8At(std::string_view AText);
bool IsValidUtf8(std::string_view AText);

// Appends ACode (at most U+10FFFF) in UTF-8.
void AppendUtf8(std::string& AText, char32_t ACode);

// The small letter of a capital: Latin A..Z, Cyrillic А..Я and Ѐ..Џ (Ё, Є, І, Ї, Ў among them),
// Ґ. Every other code point as it is.
char32_t FoldCase(char32_t ACode);
// AText with those capitals folded; every other character, and bytes that are no UTF-8, as they
// are.
std::string FoldCase(std::string_view AText);

} // namespace Zelmar
