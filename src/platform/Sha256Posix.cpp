// SHA-256 from OpenSSL's libcrypto, which every system the Linux program runs on has, and
// which takes the processor's SHA instructions where there are any. It is loaded when the
// first hash is taken, not at start: a start that only shows the window takes none, and
// the library would cost every start its loading.
#include <dlfcn.h>

#include <cstddef>
#include <stdexcept>

#include "platform/Sha256.h"

namespace rivalkit {

namespace {

// The two calls of libcrypto's EVP interface that a digest takes (openssl/evp.h).
using Sha256Method = const void* (*)();
using DigestCall = int (*)(const void* data, std::size_t count, unsigned char* digest,
                           unsigned int* size, const void* method, void* engine);
constexpr std::size_t kMaxDigestSize = 64;  // EVP_MAX_MD_SIZE

struct Crypto {
  Sha256Method sha256 = nullptr;
  DigestCall digest = nullptr;
};

Crypto Load() {
  // The ABI of OpenSSL 3; found where the program finds its libraries (its bundle's run
  // path, or the system's).
  void* library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error("The system's SHA-256 (libcrypto.so.3) is missing");
  Crypto crypto;
  crypto.sha256 = reinterpret_cast<Sha256Method>(::dlsym(library, "EVP_sha256"));
  crypto.digest = reinterpret_cast<DigestCall>(::dlsym(library, "EVP_Digest"));
  if (!crypto.sha256 || !crypto.digest) {
    throw std::runtime_error("The system's SHA-256 (libcrypto.so.3) lacks EVP_Digest");
  }
  return crypto;
}

const Crypto& LoadedCrypto() {
  // Loaded once; a failed load is tried again by the next hash.
  static const Crypto crypto = Load();
  return crypto;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  const Crypto& crypto = LoadedCrypto();
  unsigned char digest[kMaxDigestSize];
  unsigned int length = 0;
  if (crypto.digest(bytes.data(), bytes.size(), digest, &length, crypto.sha256(), nullptr) != 1) {
    throw std::runtime_error("The system's SHA-256 failed");
  }
  return HexOf(digest, length);
}

}  // namespace rivalkit
