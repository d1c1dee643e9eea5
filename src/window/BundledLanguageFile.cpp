#include "window/BundledLanguageFile.h"

namespace rivalkit::window {

namespace {

constexpr unsigned char kBytes[] = {
#include "window/BundledLanguageFile.inc"
};

}  // namespace

std::string_view BundledLanguageFile() {
  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};
}

}  // namespace rivalkit::window
