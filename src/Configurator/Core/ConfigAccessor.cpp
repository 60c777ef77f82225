/*
 * Holds the configuration image's bytes and its two flags. Read and Store move the whole image
 * between a stream and memory from offset 0, while MakeAsDefault, NotifyChanges and MarkUnchanged
 * record whether the image differs from what was last read, stored or defaulted.
 */
#include "Configurator/Core/ConfigAccessor.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace Zelmar {

TAddressList TConfigAccessor::ShiftAddress(const TAddressList& AAddressList, TAddress AValue) {
  TAddressList Result;
  Result.reserve(AAddressList.size());
  for (TAddress Address : AAddressList)
    Result.push_back(static_cast<TAddress>(Address + AValue));
  return Result;
}

void TConfigAccessor::MakeAsDefault() {
  FDefaults = true;
  FChanged = false;
}

void TConfigAccessor::NotifyChanges() {
  FChanged = true;
  FDefaults = false;
  if (FOnChange) FOnChange();
}

void TConfigAccessor::Read(std::istream& ASource) {
  // A stream read to its end keeps eof/fail set, and then seekg(0) fails and nothing is read;
  // clear() lets the seek work.
  ASource.clear();
  ASource.seekg(0);
  TData Buffer;
  ASource.read(reinterpret_cast<char*>(Buffer.data()), Buffer.size());
  const auto Count = static_cast<std::size_t>(ASource.gcount());
  // Only the Count bytes delivered are copied; a 100-byte stream replaces bytes 0..99 and leaves
  // the rest.
  std::copy_n(Buffer.begin(), Count, FData.begin());
  FChanged = false;
  FDefaults = false;
}

void TConfigAccessor::Store(std::ostream& ADestination) {
  ADestination.seekp(0);
  ADestination.write(reinterpret_cast<const char*>(FData.data()), FData.size());
  ADestination.flush();
  if (!ADestination) throw std::ios_base::failure("The configuration could not be written");
  FChanged = false;
}

} // namespace Zelmar
