#include "window/texts/ErrorBoxText.h"

namespace rivalkit::window {

std::string ErrorBoxText(std::string_view errorText) {
  std::string text(errorText);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace rivalkit::window
