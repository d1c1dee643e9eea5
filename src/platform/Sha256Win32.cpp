// SHA-256 from Windows' own bcrypt.dll, there since Windows Vista.
#include <windows.h>
//
#include <bcrypt.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Sha256.h"

namespace rivalkit {

namespace {

// BCRYPT_SUCCESS, which the headers give as a macro over an NTSTATUS.
bool Succeeded(NTSTATUS status) {
  return status >= 0;
}

[[noreturn]] void Failed() {
  throw std::runtime_error("The system's SHA-256 failed");
}

}  // namespace

std::string Sha256Hex(std::span<const std::string_view> pieces) {
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (!Succeeded(::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
    Failed();
  }
  BCRYPT_HASH_HANDLE hash = nullptr;
  unsigned char digest[32];
  bool done = Succeeded(::BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
  for (std::string_view bytes : pieces) {
    // The length is a ULONG: the bytes go in parts.
    while (done && !bytes.empty()) {
      const size_t part = std::min<size_t>(bytes.size(), size_t{1} << 30);
      done = Succeeded(::BCryptHashData(hash,
                                        reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                        static_cast<ULONG>(part), 0));
      bytes.remove_prefix(part);
    }
  }
  done = done && Succeeded(::BCryptFinishHash(hash, digest, sizeof digest, 0));
  if (hash) ::BCryptDestroyHash(hash);
  ::BCryptCloseAlgorithmProvider(algorithm, 0);
  if (!done) Failed();
  return HexOf(digest, sizeof digest);
}

}  // namespace rivalkit
