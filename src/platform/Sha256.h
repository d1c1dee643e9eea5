#pragma once

#include <cstddef>
#include <future>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rivalkit {

// The SHA-256 digest of bytes, or of bytes given as pieces one after another (with no copy
// of them), as 64 lower-case hexadecimal digits (FIPS 180-4), taken from the system:
// OpenSSL's libcrypto on Linux, bcrypt.dll on Windows. The kept copies and the record of an
// unfinished write are checked with it. Throws std::runtime_error in the unlikely case the
// system fails.
std::string Sha256Hex(std::span<const std::string_view> pieces);
inline std::string Sha256Hex(std::string_view bytes) {
  return Sha256Hex(std::span(&bytes, 1));
}

// Sha256Hex of each text, taken side by side on threads of their own while the caller goes
// on: a digest is sequential work, and a save's texts (a kept set's two copies, the old and
// new bytes of a write) are each long. The texts must outlive it; its end waits for any
// digest still under way.
class Sha256UnderWay {
 public:
  explicit Sha256UnderWay(std::span<const std::string_view> texts = {});
  ~Sha256UnderWay();
  Sha256UnderWay(const Sha256UnderWay&) = delete;
  Sha256UnderWay& operator=(const Sha256UnderWay&) = delete;

  // Starts the digest of one more text, after the others in order; of a text given as
  // pieces one after another, with no copy of them.
  void Add(std::string_view text);
  void Add(std::span<const std::string_view> pieces);

  // The digests in the texts' order, waiting for them. Throws as Sha256Hex does.
  const std::vector<std::string>& Digests();

 private:
  std::vector<std::shared_future<std::string>> underWay_;
  std::vector<std::string> digests_;
};

// The digests of texts side by side, waited for.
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
