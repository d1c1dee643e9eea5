// SHA-256 from OpenSSL's libcrypto, which every system the Linux program runs on has, and
// which takes the processor's SHA instructions where there are any. It is loaded when the
// first hash is taken, not at start: a start that only shows the window takes none, and
// the library would cost every start its loading.
#include <dlfcn.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/Sha256.h"

namespace rivalkit {

namespace {

// The calls of libcrypto's EVP interface that a digest takes (openssl/evp.h).
using Sha256Method = const void* (*)();
using NewContext = void* (*)();
using FreeContext = void (*)(void* context);
using DigestInit = int (*)(void* context, const void* method, void* engine);
using DigestUpdate = int (*)(void* context, const void* data, std::size_t count);
using DigestFinal = int (*)(void* context, unsigned char* digest, unsigned int* size);
constexpr std::size_t kMaxDigestSize = 64;  // EVP_MAX_MD_SIZE

struct Crypto {
  Sha256Method sha256 = nullptr;
  NewContext newContext = nullptr;
  FreeContext freeContext = nullptr;
  DigestInit init = nullptr;
  DigestUpdate update = nullptr;
  DigestFinal final = nullptr;
};

template <class Call>
Call Find(void* library, const char* name) {
  Call call = reinterpret_cast<Call>(::dlsym(library, name));
  if (!call) {
    throw std::runtime_error(std::string("The system's SHA-256 (libcrypto.so.3) lacks ") + name);
  }
  return call;
}

Crypto Load() {
  // The ABI of OpenSSL 3; found where the program finds its libraries (its bundle's run
  // path, or the system's).
  void* library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error("The system's SHA-256 (libcrypto.so.3) is missing");
  return {Find<Sha256Method>(library, "EVP_sha256"),
          Find<NewContext>(library, "EVP_MD_CTX_new"),
          Find<FreeContext>(library, "EVP_MD_CTX_free"),
          Find<DigestInit>(library, "EVP_DigestInit_ex"),
          Find<DigestUpdate>(library, "EVP_DigestUpdate"),
          Find<DigestFinal>(library, "EVP_DigestFinal_ex")};
}

const Crypto& LoadedCrypto() {
  // Loaded once; a failed load is tried again by the next hash.
  static const Crypto crypto = Load();
  return crypto;
}

}  // namespace

std::string Sha256Hex(std::span<const std::string_view> pieces) {
  const Crypto& crypto = LoadedCrypto();
  struct Context {
    const Crypto& crypto;
    void* context = crypto.newContext();
    ~Context() { crypto.freeContext(context); }
  } context{crypto};
  bool done = context.context && crypto.init(context.context, crypto.sha256(), nullptr) == 1;
  for (std::string_view piece : pieces) {
    done = done && crypto.update(context.context, piece.data(), piece.size()) == 1;
  }
  unsigned char digest[kMaxDigestSize];
  unsigned int length = 0;
  done = done && crypto.final(context.context, digest, &length) == 1;
  if (!done) throw std::runtime_error("The system's SHA-256 failed");
  return HexOf(digest, length);
}

}  // namespace rivalkit
