#pragma once
// Request bodies as the configurator builds them, for the stand-in's tests.

#include "Simulator/Unit.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Zelmar::Simulator {

// ACommand followed by a little-endian unit address (a configuration read).
inline TBody Address(std::uint8_t ACommand, std::uint32_t AAddress) {
  return {ACommand, static_cast<std::uint8_t>(AAddress), static_cast<std::uint8_t>(AAddress >> 8),
          static_cast<std::uint8_t>(AAddress >> 16), static_cast<std::uint8_t>(AAddress >> 24)};
}

// A write chunk: command, sequence mark, address, data.
inline TBody Chunk(std::uint8_t ACommand, std::uint8_t ASequence, std::uint32_t AAddress,
                   const TBody& AData) {
  const TBody Where = Address(ACommand, AAddress);
  TBody Body{ACommand, ASequence};
  std::copy(Where.begin() + 1, Where.end(), std::back_inserter(Body));
  std::copy(AData.begin(), AData.end(), std::back_inserter(Body));
  return Body;
}

} // namespace Zelmar::Simulator
