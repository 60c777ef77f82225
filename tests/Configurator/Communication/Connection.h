#pragma once
// The configurator's connection on the stand-in unit's line, noting its notifications.

#include "Configurator/Communication/Device.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Simulator/UnitServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace Zelmar::Communication {

using Simulator::TUnitOptions;
using Simulator::TUnitServer;

inline constexpr auto kBound = std::chrono::seconds(60);

// Bytes that differ from their neighbours, so that a chunk out of place shows.
inline std::vector<std::uint8_t> Pattern(std::size_t ASize) {
  std::vector<std::uint8_t> Bytes(ASize);
  for (std::size_t I = 0; I < ASize; ++I)
    Bytes[I] = static_cast<std::uint8_t>(I * 31 + 7);
  return Bytes;
}

inline TCommPortRef PortAt(const std::string& APath) {
  return std::make_shared<TCommPort>(APath, APath, 0);
}

// A connection on the unit's line, noting its notifications in order.
struct TConnection {
  TDevice Device;
  std::mutex Guard;
  std::vector<std::string> Notices; // guarded
  TEvent Ended{true};
  TEvent Failed{true};

  // ADebug: the debug-text handler (the events are set before a port is selected).
  explicit TConnection(const std::string& APath,
                       std::function<void(const std::string&, std::uint8_t)> ADebug = {})
      : TConnection(std::move(ADebug)) {
    Device.SetPort(PortAt(APath));
  }
  // No port selected yet.
  explicit TConnection(std::function<void(const std::string&, std::uint8_t)> ADebug = {}) {
    Device.SwapEvents({[this] { Note("activated"); },
                       [this] {
                         Note("deactivated");
                         Ended.Set();
                       },
                       std::move(ADebug),
                       [this] {
                         Note("critical");
                         Failed.Set();
                       }});
  }
  void Note(const std::string& AText) {
    std::lock_guard Lock(Guard);
    Notices.push_back(AText);
  }
  std::vector<std::string> Seen() {
    std::lock_guard Lock(Guard);
    return Notices;
  }
  // Runs ACommand to its end.
  void Run(TCommand& ACommand) {
    ACommand.OnSuccessful = [this] { Note("successful"); };
    Ended.Reset();
    Device.Execute(ACommand);
    ASSERT_TRUE(WaitAlertable({&Ended}, kBound)) << "the command did not end";
  }
};

} // namespace Zelmar::Communication
