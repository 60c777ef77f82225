#pragma once
// TCommandGetConfig: reads the unit's configuration area block by block (the unit decides how
// many bytes a block holds), reporting progress. After the identification, which gives the
// area's address and size.
//
// With Verify the area is read twice and the two must agree: the line's checksum lets a damaged
// block through now and then. Progress then runs from 0 to 100 % for each read, and
// OnVerifyStarting tells when the second begins. A difference fails the read with errorVerify
// and a message such as "Проверка чтения не пройдена: с адреса 1234 отличаются 17 байт" (the
// address an offset into the area, see DifferenceMessage).

#include "Configurator/Communication/Command.h"
#include "Configurator/Communication/ConfigRead.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace Zelmar::Communication {

class TCommandGetConfig : public TCommand {
public:
  // AVerify: read twice and compare.
  explicit TCommandGetConfig(bool AVerify = false);
  ~TCommandGetConfig() override;

  // The bytes received, in address order; complete once the command has succeeded. Read it
  // from OnSuccessful or after the end.
  std::vector<std::uint8_t> Config() const { return FRead.Bytes(); }
  std::uint32_t ReceivedRecordsCount() const { return FRead.ReceivedBytes(); }

  // Percent of the area received, after every block (on a framework thread).
  std::function<void(int APercent)> OnPersentComplete;
  // The second read is about to start (on a framework thread).
  std::function<void()> OnVerifyStarting;

private:
  const bool FVerify;
  TConfigRead FRead;
  TConfigRead FCheck;
};

} // namespace Zelmar::Communication
