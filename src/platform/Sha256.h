#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rivalkit {

// The SHA-256 digest of bytes as 64 lower-case hexadecimal digits (FIPS 180-4), taken from
// the system: OpenSSL's libcrypto on Linux, bcrypt.dll on Windows. The kept copies and the
// record of an unfinished write are checked with it. Throws std::runtime_error in the
// unlikely case the system fails.
std::string Sha256Hex(std::string_view bytes);

// Sha256Hex of each text, in their order, taken side by side on threads of their own: a
// digest is sequential work, and a save's texts (a kept set's two copies, the old and new
// bytes of a write) are each long. Throws as Sha256Hex does.
std::vector<std::string> Sha256HexEach(std::span<const std::string_view> texts);

// Bytes as lower-case hexadecimal digits.
inline std::string HexOf(const unsigned char* bytes, size_t count) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0xF];
  }
  return hex;
}

}  // namespace rivalkit
