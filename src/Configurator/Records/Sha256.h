#pragma once
// The SHA-256 of an image, for the journal: tells later which content was read or written.

#include <cstdint>
#include <span>
#include <string>

namespace Zelmar {

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::span<const std::uint8_t> ABytes);

} // namespace Zelmar
