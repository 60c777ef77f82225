#pragma once
// A configuration image fit to leave the user's hands: the phone numbers, the key fob codes, the
// access code and the VALET code masked, everything else as it was.

#include <cstdint>
#include <vector>

namespace Zelmar {

// AImage (at least 8192 bytes; throws std::invalid_argument otherwise) with every character of
// those texts but the phone numbers' "+", "*", "#" and "," turned into '0', over each whole field,
// so that a number keeps its length and its shape and a load takes it without correction; key
// codes become all zeros, which is no key. No other byte changes.
std::vector<std::uint8_t> MaskPrivateSettings(const std::vector<std::uint8_t>& AImage);

} // namespace Zelmar
