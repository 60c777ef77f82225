#pragma once
// The stand-in's control lines (one command a line, as typed on its standard input):
//   arm | disarm            the alarm is armed: everything but identification is refused
//   fob [HEX]               a fob at the reader (its code in hexadecimal, else the default)
//   debug TEXT              an unasked debug text from the unit
//   silent | talk           stop answering / answer again
//   hangup                  the unit goes: the line hangs up
//   quit                    end the program (the caller's)
// What a line did, as one line of text for the person typing, or an error.

#include "Simulator/UnitServer.h"

#include <optional>
#include <string>

namespace Zelmar::Simulator {

struct TControlResult {
  bool Ok = true;
  bool Quit = false;
  std::string Text;
};

TControlResult ApplyControl(TUnitServer& AServer, const std::string& ALine);

// Bytes from hexadecimal text ("0123AB"), or none when it is not an even run of hex digits.
std::optional<TBody> ParseHex(const std::string& AText);

} // namespace Zelmar::Simulator
