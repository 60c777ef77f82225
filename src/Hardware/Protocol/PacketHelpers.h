#pragma once
// What the stream parser asks about a kind of packet. TPacketHelper is the kind's description
// (stateless, one instance per kind); TPacket2AHelper describes the 2A packet. The physical
// identifiers are read and written by the packet object itself: the helper leaves them to
// kinds that need them, and asking it fails as an abstract method.

#include <cstdint>
#include <stdexcept>

namespace Zelmar {

// A description's method that the kind does not have was called: a programming error.
class TAbstractError : public std::logic_error {
public:
  TAbstractError() : std::logic_error("Abstract Error") {}
};

class TPacketHelper {
public:
  virtual ~TPacketHelper() = default;

  virtual std::uint8_t Magic() const = 0;
  virtual int HeaderSize() const = 0;
  virtual int FooterSize() const = 0;
  virtual int MaximalBodySize() const = 0;
  virtual void DecodeHeader(std::uint8_t*) const {}
  virtual int GetBodySize(const std::uint8_t* ABuffer) const = 0;
  virtual int GetDestinationPhysicalId(const std::uint8_t*) const { throw TAbstractError(); }
  virtual int GetSourcePhysicalId(const std::uint8_t*) const { throw TAbstractError(); }
  // Writes both CRCs into a wire image.
  virtual void PreparePacket(std::uint8_t* ABuffer) const = 0;
  virtual void SetBodySize(std::uint8_t* ABuffer, int ASize) const = 0;
  virtual void SetDestinationPhysicalId(std::uint8_t*, int) const { throw TAbstractError(); }
  virtual void SetSourcePhysicalId(std::uint8_t*, int) const { throw TAbstractError(); }
  // ABodySize gets the header's body size whatever the outcome; true when the header's CRC
  // matches.
  virtual bool ValidateHeader(const std::uint8_t* ABuffer, int& ABodySize) const = 0;
  virtual bool ValidateBody(const std::uint8_t* ABuffer) const = 0;
};

class TPacket2AHelper final : public TPacketHelper {
public:
  static const TPacket2AHelper& Instance();

  std::uint8_t Magic() const override;
  int HeaderSize() const override;
  int FooterSize() const override;
  int MaximalBodySize() const override;
  int GetBodySize(const std::uint8_t* ABuffer) const override;
  void PreparePacket(std::uint8_t* ABuffer) const override;
  void SetBodySize(std::uint8_t* ABuffer, int ASize) const override;
  bool ValidateHeader(const std::uint8_t* ABuffer, int& ABodySize) const override;
  bool ValidateBody(const std::uint8_t* ABuffer) const override;
};

} // namespace Zelmar
