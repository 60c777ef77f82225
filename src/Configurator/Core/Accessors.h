#pragma once
// Typed views onto the configuration image. An accessor holds one value; the caller names the
// address at each call, so one accessor serves a whole table of like settings.
//
// Read(a) loads the field at a into the value field(s) and never changes the image or its flags.
// Store(a) writes the value field(s) when the image holds something else, calls NotifyChanges
// once and returns true; otherwise it returns false. Most kinds decide by reading the field back
// (see StoreByReadBack), so a value the field cannot hold reports a change at every store.
// Every field must lie wholly inside the image: a field that does not is a programming error and
// throws TAssertionFailure before any byte is touched.

#include "Configurator/Core/ConfigAccessor.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zelmar {

// The bits Mask of the byte at Address.
struct TLocationByte {
  TAddress Address = 0;
  std::uint8_t Mask = 0xFF;
  bool operator==(const TLocationByte&) const = default;
};
// Where a value lies in the image: the bits that hold it, byte by byte.
using TLocation = std::vector<TLocationByte>;

// The whole bytes AAddress .. AAddress + AWidth - 1.
TLocation WholeBytes(TAddress AAddress, std::size_t AWidth);

class TAccessor {
public:
  explicit TAccessor(TConfigAccessor& AConfig) : FConfig(AConfig) {}
  virtual ~TAccessor() = default;
  TAccessor(const TAccessor&) = delete;
  TAccessor& operator=(const TAccessor&) = delete;

  virtual bool Store(TAddress AAddress) = 0;
  virtual void Read(TAddress AAddress) = 0;
  // The field at AAddress: every bit Read looks at and Store may change.
  virtual TLocation Location(TAddress AAddress) const = 0;

protected:
  // The field's bytes, checked to lie inside the image.
  std::span<const std::uint8_t> Field(TAddress AAddress, std::size_t AWidth) const;
  std::span<std::uint8_t> MutableField(TAddress AAddress, std::size_t AWidth);

  // Keeps AValue, reads the field back into it and, when the two differ, restores AValue, lets
  // AWrite encode it into the image and notifies the change.
  template <class TValue, class TWrite>
  bool StoreByReadBack(TAddress AAddress, TValue& AValue, TWrite AWrite) {
    TValue Kept = AValue;
    Read(AAddress);
    if (AValue == Kept) return false;
    AValue = std::move(Kept);
    AWrite();
    FConfig.NotifyChanges();
    return true;
  }

  TConfigAccessor& FConfig;
};

class TAccessorByte : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::uint8_t Value = 0;
};

class TAccessorWord : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::uint16_t Value = 0;
};

class TAccessorDoubleWord : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::uint32_t Value = 0;
};

class TAccessorBit : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  bool Value = false;
  TBitNumber Bit = 0;
};

// The bits BitNumbers of one byte (not necessarily adjacent), packed together in ascending order.
class TAccessorBitField : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::uint8_t Value = 0;
  TBitNumbers BitNumbers = 0;
};

// Size bytes of Windows-1251 text, zero-padded; a text of exactly Size bytes has no terminator.
// Value is UTF-8; a longer text is cut to Size bytes.
class TAccessorStringNullTerminated : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::string Value;
  std::int32_t Size = 0;
};

// Size bytes holding 2 x Size hexadecimal digits, high nibble first (key codes). Reads upper
// case; stores '0'..'9' and 'A'..'E'/'a'..'e' as their values and any other character as 15.
class TAccessorStringBCD : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::string Value;
  std::int32_t Size = 0;
};

// Two adjacent bytes stored together (the double track-bar editor).
class TAccessorBytesPair : public TAccessor {
public:
  using TAccessor::TAccessor;
  bool Store(TAddress AAddress) override;
  void Read(TAddress AAddress) override;
  TLocation Location(TAddress AAddress) const override;

  std::uint8_t Value1 = 0;
  std::uint8_t Value2 = 0;
};

} // namespace Zelmar
