#pragma once
// T2APacket: the packet every exchange with the unit travels in (see PacketDefinitions.h for
// the wire layout). Body indexes count from the command byte (index 0). A packet has no lock of
// its own: an outgoing one is written by one party at a time (its builder, then the request and
// the port under the request's lock), a received one is only read.

#include "Hardware/Core/PMSObject.h"
#include "Hardware/Protocol/PacketDefinitions.h"

#include <cstdint>
#include <vector>

namespace Zelmar {

// The accessors throw "Invalid index" outside their ranges and then change nothing.
class IPacket : public virtual IInterface {
public:
  virtual std::uint8_t GetByte(int AIndex) const = 0;        // 0 <= AIndex < Len
  virtual void SetByte(int AIndex, std::uint8_t AValue) = 0; // 0..254; Len grows to fit
  virtual int GetBodySize() const = 0;                       // Len
  virtual std::uint8_t GetCommand() const = 0;               // body byte 0, whatever Len is
  virtual void SetCommand(std::uint8_t AValue) = 0;          // Len 1 if it was 0
  virtual int GetDestinationPhysicalId() const = 0;
  virtual void SetDestinationPhysicalId(int AValue) = 0; // its low byte
  virtual int FooterSize() const = 0;
  virtual int HeaderSize() const = 0;
  virtual bool IsAcknowledgement() const = 0;
  virtual bool IsErrorReply() const = 0; // command 0: a negative reply
  virtual bool IsOutput() const = 0;
  virtual int MaximalBodySize() const = 0;
  virtual int GetSourcePhysicalId() const = 0;
  virtual void SetSourcePhysicalId(int AValue) = 0;
  virtual TRef<IPacket> CreateAcknowledgement() = 0; // none: never acknowledged
  virtual TRef<IPacket> CreatePacket() = 0;          // empty, outgoing, no id
  virtual std::vector<std::uint8_t> GetBytes(int AIndex, int ACount) const = 0; // within Len
  virtual std::uint16_t GetWord(int AIndex) const = 0; // little-endian, within Len
  // ACount bytes of AData from body byte AIndex on (within 255); Len grows to fit.
  virtual void SetBytes(int AIndex, int ACount, const std::vector<std::uint8_t>& AData) = 0;
  virtual void SetWord(int AIndex, std::uint16_t AValue) = 0;
  virtual void Clear() = 0; // the body zeroed, Len 0; the header kept
  virtual bool NeedsAcknowledgement() const = 0;

protected:
  ~IPacket() = default;
};

// Marks the 2A kind.
class IPacket2A : public virtual IPacket {
protected:
  ~IPacket2A() = default;
};

// The stream parser's view of a packet.
class IManagedPacket : public virtual IInterface {
public:
  virtual std::uint8_t* GetData() = 0;   // the TPacket2AData storage
  virtual int GetPacketSize() const = 0; // Len + 8, the size on the wire
  // Copies a complete 263-byte storage image over the packet's.
  virtual void LoadFromBuffer(const std::uint8_t* ABuffer) = 0;
  // Copies the wire image into ABuffer (at least 263 bytes) with both CRCs written there (not
  // into the packet); returns its size.
  virtual int SaveToBuffer(std::uint8_t* ABuffer) const = 0;

protected:
  ~IManagedPacket() = default;
};

class IIdentifiedPacket : public virtual IInterface {
public:
  virtual std::uint16_t GetPacketId() const = 0;

protected:
  ~IIdentifiedPacket() = default;
};

class T2APacket : public TPMSObject,
                  public virtual IPacket2A,
                  public virtual IManagedPacket,
                  public virtual IIdentifiedPacket {
public:
  // AIsOutput: built to be sent. ASetIdentifier: takes a new packet identifier (requests);
  // without, the identifier is 0 until a received image is loaded. Use TPMSObject::Create.
  T2APacket(bool AIsOutput, bool ASetIdentifier);

  // A new, empty, outgoing packet without identifier.
  static TRef<T2APacket> NewPacket();
  std::uint8_t Magic() const { return kPacket2AMagic; }

  std::uint8_t GetByte(int AIndex) const override;
  void SetByte(int AIndex, std::uint8_t AValue) override;
  int GetBodySize() const override { return FPacket[kOffsetLen]; }
  std::uint8_t GetCommand() const override { return FPacket[kOffsetBody]; }
  void SetCommand(std::uint8_t AValue) override;
  int GetDestinationPhysicalId() const override { return FPacket[kOffsetDst]; }
  void SetDestinationPhysicalId(int AValue) override;
  int FooterSize() const override { return kPacket2AFooterSize; }
  int HeaderSize() const override { return kPacket2AHeaderSize; }
  bool IsAcknowledgement() const override { return false; }
  bool IsErrorReply() const override { return GetCommand() == kReplyNegative; }
  bool IsOutput() const override { return FIsOutput; }
  int MaximalBodySize() const override { return kPacket2AMaximalBodySize; }
  int GetSourcePhysicalId() const override { return FPacket[kOffsetSrc]; }
  void SetSourcePhysicalId(int AValue) override;
  TRef<IPacket> CreateAcknowledgement() override { return nullptr; }
  TRef<IPacket> CreatePacket() override;
  std::vector<std::uint8_t> GetBytes(int AIndex, int ACount) const override;
  std::uint16_t GetWord(int AIndex) const override;
  void SetBytes(int AIndex, int ACount, const std::vector<std::uint8_t>& AData) override;
  void SetWord(int AIndex, std::uint16_t AValue) override;
  void Clear() override;
  bool NeedsAcknowledgement() const override { return false; }

  std::uint8_t* GetData() override { return FPacket.data(); }
  int GetPacketSize() const override { return GetBodySize() + 8; }
  void LoadFromBuffer(const std::uint8_t* ABuffer) override;
  int SaveToBuffer(std::uint8_t* ABuffer) const override;

  std::uint16_t GetPacketId() const override;

private:
  void SetPacketId(std::uint16_t AValue);
  void GrowTo(int ALen);

  TPacket2AData FPacket{};
  bool FIsOutput;
};

// The process-wide packet identifier: 1, 2, ..., 65535, 1, ... (never 0); any thread.
std::uint16_t NewPacketId();

// Payload between a packet and plain memory. Throw "Invalid index" as GetBytes/SetBytes.
void ReadPacketBytes(const IPacket& APacket, int AIndex, int ACount, void* ADest);
void WritePacketBytes(IPacket& APacket, int AIndex, int ACount, const void* ASource);

} // namespace Zelmar
