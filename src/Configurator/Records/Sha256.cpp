/*
 * Hashes the bytes with OpenSSL's one-shot EVP_Digest and spells the digest in lower-case hex,
 * throwing when OpenSSL reports a failure.
 */
#include "Configurator/Records/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Zelmar {

std::string Sha256Hex(std::span<const std::uint8_t> ABytes) {
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Length = 0;
  if (EVP_Digest(ABytes.data(), ABytes.size(), Digest, &Length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string Hex;
  Hex.reserve(Length * 2);
  for (unsigned int I = 0; I < Length; ++I) {
    // High nibble first: byte 0xA3 gives "a3".
    Hex += kDigits[Digest[I] >> 4];
    Hex += kDigits[Digest[I] & 0x0F];
  }
  return Hex;
}

} // namespace Zelmar
