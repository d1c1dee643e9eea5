// SHA-256 from OpenSSL's libcrypto, which every system the Linux program runs on has, and
// which takes the processor's SHA instructions where there are any.
#include <openssl/evp.h>

#include <stdexcept>

#include "platform/Sha256.h"

namespace rivalkit {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("The system's SHA-256 failed");
  }
  return HexOf(digest, length);
}

}  // namespace rivalkit
