/*
 * Turns one typed control line into a call on the unit server and a short result. The first word
 * picks the command, and the rest of the line, with leading blanks skipped, is its argument. An
 * empty line is accepted and does nothing. Only quit sets Quit, and the caller does the ending.
 */
#include "Simulator/Control.h"

#include <cctype>
#include <sstream>

namespace Zelmar::Simulator {

std::optional<TBody> ParseHex(const std::string& AText) {
  if (AText.empty() || AText.size() % 2 != 0) return std::nullopt;
  TBody Bytes;
  for (std::size_t I = 0; I < AText.size(); I += 2) {
    if (!std::isxdigit(static_cast<unsigned char>(AText[I])) ||
        !std::isxdigit(static_cast<unsigned char>(AText[I + 1])))
      return std::nullopt;
    // Both characters were checked as hex digits, so stoi cannot throw here; "AB" gives 171.
    Bytes.push_back(static_cast<std::uint8_t>(std::stoi(AText.substr(I, 2), nullptr, 16)));
  }
  return Bytes;
}

TControlResult ApplyControl(TUnitServer& AServer, const std::string& ALine) {
  std::istringstream Words(ALine);
  std::string Command;
  Words >> Command;
  std::string Rest;
  std::getline(Words >> std::ws, Rest);
  if (Command.empty()) return {true, false, ""};
  if (Command == "arm" || Command == "disarm") {
    AServer.SetArmed(Command == "arm");
    return {true, false, Command == "arm" ? "armed" : "disarmed"};
  }
  if (Command == "fob") {
    std::optional<TBody> Code;
    // With no argument Code stays empty, and PresentFob takes that as no code given.
    if (!Rest.empty()) {
      Code = ParseHex(Rest);
      // A code over 32 bytes is refused like bad hex; 66 hex digits give 33 bytes and fail.
      if (!Code || Code->size() > 32) return {false, false, "fob: the code must be hex bytes"};
    }
    return AServer.PresentFob(Code) ? TControlResult{true, false, "fob read"}
                                    : TControlResult{false, false, "no registration waits"};
  }
  if (Command == "debug") {
    AServer.SendDebugText(Rest);
    return {true, false, "debug text sent"};
  }
  if (Command == "silent" || Command == "talk") {
    AServer.SetSilent(Command == "silent");
    return {true, false, Command == "silent" ? "silent" : "talking"};
  }
  if (Command == "hangup") {
    AServer.HangUp();
    return {true, false, "line hung up"};
  }
  if (Command == "quit") return {true, true, "bye"};
  return {false, false, "unknown command '" + Command + "'"};
}

} // namespace Zelmar::Simulator
