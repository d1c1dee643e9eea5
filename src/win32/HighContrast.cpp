#include "win32/HighContrast.h"

#include <windows.h>

#include <utility>

namespace rivalkit::win32 {

namespace {

HighContrastRule& TestRule() {
  static HighContrastRule rule;
  return rule;
}

}  // namespace

bool HighContrastOn() {
  if (TestRule()) return TestRule()();
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void SetHighContrastRule(HighContrastRule rule) {
  TestRule() = std::move(rule);
}

}  // namespace rivalkit::win32
