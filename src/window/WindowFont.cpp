#include "window/WindowFont.h"

#include "window/Controls.h"
#include "window/DesignScale.h"

namespace rivalkit::window {

WindowFont FitWindowFont(FontMeasure& measure, int logicalDpi) {
  const int lineHeight = ClassicLineHeight(logicalDpi);
  int height = ClassicCharacterHeight(logicalDpi);
  while (height > 1 && measure.LineHeight(height) > lineHeight) --height;
  while (measure.LineHeight(height + 1) <= lineHeight) ++height;

  const DesignScale scale(lineHeight);
  const std::vector<LineText> lines = LineTexts();
  auto allFit = [&](int narrowing) {
    for (const LineText& line : lines) {
      if (measure.TextWidth(line.text, height, narrowing) > scale.Scale(line.designWidth)) {
        return false;
      }
    }
    return true;
  };
  const int narrowest = measure.NarrowestStep(height);
  int narrowing = 0;
  while (narrowing < narrowest && !allFit(narrowing)) ++narrowing;
  return {height, narrowing};
}

}  // namespace rivalkit::window
