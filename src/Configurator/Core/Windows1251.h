#pragma once
// Windows-1251, the code page of the unit's texts, to and from UTF-8.
// Every byte value round-trips: 0x98, which the code page leaves undefined, maps to U+0098.

#include <string>
#include <string_view>

namespace Zelmar {

// Decodes code-page bytes into UTF-8.
std::string Windows1251ToUtf8(std::string_view ABytes);
// Encodes UTF-8 text into code-page bytes, one byte per character. A character the code page
// cannot hold, and each byte of malformed UTF-8, becomes '?'.
std::string Utf8ToWindows1251(std::string_view AText);

} // namespace Zelmar
