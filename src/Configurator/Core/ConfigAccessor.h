#pragma once
// The unit's configuration image: 8192 bytes plus the document's changed/defaults flags.
// Used on the user-interface thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

namespace Zelmar {

using TAddress = std::uint16_t; // byte offset into the image, 0..8191
using TAddressList = std::vector<TAddress>;
using TBitNumber = std::uint8_t;  // 0..7, bit 0 is the least significant
using TBitNumbers = std::uint8_t; // set of bit numbers: position n is in it when bit n is 1
using TDynByteArray = std::vector<std::uint8_t>;

inline constexpr std::size_t kConfigSize = 8192;

class TConfigAccessor {
public:
  using TData = std::array<std::uint8_t, kConfigSize>;

  TConfigAccessor() = default;
  TConfigAccessor(const TConfigAccessor&) = delete;
  TConfigAccessor& operator=(const TConfigAccessor&) = delete;

  const TData& Data() const { return FData; }
  bool Changed() const { return FChanged; }
  bool Defaults() const { return FDefaults; }

  static bool IsCorrectAddress(TAddress AAddress) { return AAddress < kConfigSize; }
  // Element i is AAddressList[i] + AValue, wrapping modulo 65536; for tables of like records.
  static TAddressList ShiftAddress(const TAddressList& AAddressList, TAddress AValue);

  // The pages have written their defaults: Defaults true, Changed false.
  void MakeAsDefault();
  // An accessor modified the image: Changed true, Defaults false; then AOnChange, if set.
  void NotifyChanges();
  // Told after each modification by an accessor (the window keeps its undo steps by it); not
  // told by Read, whose callers know they replace the image.
  void SetOnChange(std::function<void()> AOnChange) { FOnChange = std::move(AOnChange); }
  // The image is kept elsewhere now (written to the unit): Changed false.
  void MarkUnchanged() { FChanged = false; }

  // Replaces the image from the stream's start with as many bytes as it delivers (at most 8192);
  // a shorter stream leaves the rest of the image as it was. Clears both flags.
  void Read(std::istream& ASource);
  // Writes all 8192 bytes from the stream's start. Clears Changed on success; throws
  // std::ios_base::failure (flags untouched) when the stream refuses the bytes.
  void Store(std::ostream& ADestination);

private:
  friend class TAccessor; // the only writer of the bytes

  TData FData{};
  bool FChanged = false;
  bool FDefaults = false;
  std::function<void()> FOnChange;
};

} // namespace Zelmar
