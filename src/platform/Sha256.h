#pragma once

#include <string>
#include <string_view>

namespace rivalkit {

// The SHA-256 digest of bytes as 64 lower-case hexadecimal digits (FIPS 180-4). The
// kept copies and the record of an unfinished write are checked with it.
std::string Sha256Hex(std::string_view bytes);

}  // namespace rivalkit
