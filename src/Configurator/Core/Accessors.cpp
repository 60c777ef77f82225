/*
 * Implements the typed accessors: each Read decodes a field of the configuration image into the
 * accessor's value, and each Store encodes it back. Every field goes through Field or
 * MutableField, which check the bounds before any byte is read or written. Byte and byte-pair
 * stores compare the image directly. The other kinds go through StoreByReadBack, which calls the
 * same class's Read, so a kind's Read and Store must agree on the encoding. Location reports the
 * bits a kind touches as per-byte masks.
 */
#include "Configurator/Core/Accessors.h"

#include "Common/Check.h"
#include "Configurator/Core/Windows1251.h"

#include <algorithm>

namespace Zelmar {

TLocation WholeBytes(TAddress AAddress, std::size_t AWidth) {
  // Each byte gets the full mask, e.g. address 0x10 with width 2 gives {0x10, 0xFF} and {0x11,
  // 0xFF}.
  TLocation Bytes;
  for (std::size_t I = 0; I < AWidth; ++I)
    Bytes.push_back({static_cast<TAddress>(AAddress + I), 0xFF});
  return Bytes;
}

std::span<const std::uint8_t> TAccessor::Field(TAddress AAddress, std::size_t AWidth) const {
  // Checked before the span is formed, so a field running past kConfigSize never yields a pointer
  // outside the image.
  ZCHECK(AAddress + AWidth <= kConfigSize);
  return {FConfig.FData.data() + AAddress, AWidth};
}

std::span<std::uint8_t> TAccessor::MutableField(TAddress AAddress, std::size_t AWidth) {
  ZCHECK(AAddress + AWidth <= kConfigSize);
  return {FConfig.FData.data() + AAddress, AWidth};
}

namespace {

// Little-endian unsigned value of the field's bytes.
std::uint32_t LoadLittleEndian(std::span<const std::uint8_t> ABytes) {
  std::uint32_t Result = 0;
  // Walks from the last byte down, shifting earlier results up: bytes {0x34, 0x12} give 0x1234.
  // The unsigned i-- > 0 test stops after index 0.
  for (std::size_t i = ABytes.size(); i-- > 0;)
    Result = (Result << 8) | ABytes[i];
  return Result;
}

void SaveLittleEndian(std::span<std::uint8_t> ABytes, std::uint32_t AValue) {
  for (auto& Byte : ABytes) {
    // Lowest byte first, and each step drops the byte just written, e.g. 0x1234 into two bytes
    // gives {0x34, 0x12}.
    Byte = static_cast<std::uint8_t>(AValue);
    AValue >>= 8;
  }
}

void SetBit(std::uint8_t& AByte, unsigned ABit, bool AValue) {
  if (AValue)
    AByte = static_cast<std::uint8_t>(AByte | (1u << ABit));
  else
    AByte = static_cast<std::uint8_t>(AByte & ~(1u << ABit));
}

std::size_t CheckedSize(std::int32_t ASize) {
  // A negative Size fails here instead of wrapping to a huge width in the conversion.
  ZCHECK(ASize >= 0);
  return static_cast<std::size_t>(ASize);
}

std::uint8_t Nibble(char ADigit) {
  if (ADigit >= '0' && ADigit <= '9') return static_cast<std::uint8_t>(ADigit - '0');
  if (ADigit >= 'A' && ADigit <= 'E') return static_cast<std::uint8_t>(ADigit - 'A' + 10);
  if (ADigit >= 'a' && ADigit <= 'e') return static_cast<std::uint8_t>(ADigit - 'a' + 10);
  // Reached by 'F', 'f' and every non-hexadecimal character alike.
  return 15;
}

} // namespace

bool TAccessorByte::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, 1);
  // Compares the byte directly instead of reading it back, since a byte holds any uint8_t value.
  if (Bytes[0] == Value) return false;
  Bytes[0] = Value;
  FConfig.NotifyChanges();
  return true;
}

void TAccessorByte::Read(TAddress AAddress) { Value = Field(AAddress, 1)[0]; }

TLocation TAccessorByte::Location(TAddress AAddress) const { return WholeBytes(AAddress, 1); }

bool TAccessorWord::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, 2);
  // MutableField runs first, so the bounds check precedes the read-back; the lambda sees Value as
  // the caller set it because StoreByReadBack restores it before writing.
  return StoreByReadBack(AAddress, Value, [&] { SaveLittleEndian(Bytes, Value); });
}

void TAccessorWord::Read(TAddress AAddress) {
  Value = static_cast<std::uint16_t>(LoadLittleEndian(Field(AAddress, 2)));
}

TLocation TAccessorWord::Location(TAddress AAddress) const { return WholeBytes(AAddress, 2); }

bool TAccessorDoubleWord::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, 4);
  return StoreByReadBack(AAddress, Value, [&] { SaveLittleEndian(Bytes, Value); });
}

void TAccessorDoubleWord::Read(TAddress AAddress) { Value = LoadLittleEndian(Field(AAddress, 4)); }

TLocation TAccessorDoubleWord::Location(TAddress AAddress) const { return WholeBytes(AAddress, 4); }

bool TAccessorBit::Store(TAddress AAddress) {
  // Guards the shift, so 1u << Bit names a bit inside one byte.
  ZCHECK(Bit < 8);
  auto Bytes = MutableField(AAddress, 1);
  return StoreByReadBack(AAddress, Value, [&] { SetBit(Bytes[0], Bit, Value); });
}

void TAccessorBit::Read(TAddress AAddress) {
  ZCHECK(Bit < 8);
  Value = (Field(AAddress, 1)[0] >> Bit) & 1u;
}

TLocation TAccessorBit::Location(TAddress AAddress) const {
  ZCHECK(Bit < 8);
  return {{AAddress, static_cast<std::uint8_t>(1u << Bit)}};
}

bool TAccessorBitField::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, 1);
  return StoreByReadBack(AAddress, Value, [&] {
    // The i-th set bit of BitNumbers takes bit i of Value: BitNumbers 0x28 (bits 3 and 5) with
    // Value 2 clears bit 3 and sets bit 5, and the byte's other bits stay.
    unsigned i = 0;
    for (unsigned j = 0; j < 8; ++j)
      if (BitNumbers & (1u << j)) SetBit(Bytes[0], j, (Value >> i++) & 1u);
  });
}

void TAccessorBitField::Read(TAddress AAddress) {
  const std::uint8_t Byte = Field(AAddress, 1)[0];
  Value = 0;
  unsigned i = 0;
  // Reverses Store by packing the byte's bits under BitNumbers from bit 0 up, so bit 5 set under
  // mask 0x28 reads as 2.
  for (unsigned j = 0; j < 8; ++j)
    if (BitNumbers & (1u << j))
      Value = static_cast<std::uint8_t>(Value | (((Byte >> j) & 1u) << i++));
}

TLocation TAccessorBitField::Location(TAddress AAddress) const { return {{AAddress, BitNumbers}}; }

bool TAccessorStringNullTerminated::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, CheckedSize(Size));
  return StoreByReadBack(AAddress, Value, [&] {
    const std::string Encoded = Utf8ToWindows1251(Value);
    // Zeroing first pads the field; an encoded text of Size bytes or more fills it with no
    // terminator.
    std::fill(Bytes.begin(), Bytes.end(), 0);
    std::copy_n(Encoded.begin(), std::min(Bytes.size(), Encoded.size()), Bytes.begin());
  });
}

void TAccessorStringNullTerminated::Read(TAddress AAddress) {
  const auto Bytes = Field(AAddress, CheckedSize(Size));
  // The text ends at the first zero byte or at the field's end.
  const auto End = std::find(Bytes.begin(), Bytes.end(), 0);
  Value = Windows1251ToUtf8(std::string(Bytes.begin(), End));
}

TLocation TAccessorStringNullTerminated::Location(TAddress AAddress) const {
  return WholeBytes(AAddress, CheckedSize(Size));
}

bool TAccessorStringBCD::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, CheckedSize(Size));
  // More digits than the field holds would spill into the next setting.
  ZCHECK(Value.size() <= 2 * Bytes.size());
  return StoreByReadBack(AAddress, Value, [&] {
    std::fill(Bytes.begin(), Bytes.end(), 0);
    for (std::size_t i = 0; i < Value.size(); ++i) {
      const std::uint8_t Digit = Nibble(Value[i]);
      // Even positions fill the high nibble: "12A" into two bytes gives 0x12, 0xA0. Read always
      // yields 2 x Size digits, so a shorter Value never matches the read-back and each store
      // reports a change.
      Bytes[i / 2] = static_cast<std::uint8_t>(Bytes[i / 2] | (i % 2 == 0 ? Digit << 4 : Digit));
    }
  });
}

void TAccessorStringBCD::Read(TAddress AAddress) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto Bytes = Field(AAddress, CheckedSize(Size));
  Value.clear();
  for (std::uint8_t Byte : Bytes) {
    // Each byte gives two upper-case digits, high nibble first.
    Value += kDigits[Byte >> 4];
    Value += kDigits[Byte & 0x0F];
  }
}

TLocation TAccessorStringBCD::Location(TAddress AAddress) const {
  return WholeBytes(AAddress, CheckedSize(Size));
}

bool TAccessorBytesPair::Store(TAddress AAddress) {
  auto Bytes = MutableField(AAddress, 2);
  // Both bytes are compared directly; a change to either rewrites both and notifies once.
  if (Bytes[0] == Value1 && Bytes[1] == Value2) return false;
  Bytes[0] = Value1;
  Bytes[1] = Value2;
  FConfig.NotifyChanges();
  return true;
}

void TAccessorBytesPair::Read(TAddress AAddress) {
  const auto Bytes = Field(AAddress, 2);
  Value1 = Bytes[0];
  Value2 = Bytes[1];
}

TLocation TAccessorBytesPair::Location(TAddress AAddress) const { return WholeBytes(AAddress, 2); }

} // namespace Zelmar
