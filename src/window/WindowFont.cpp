#include "window/WindowFont.h"

#include <utility>
#include <vector>

#include "window/Controls.h"
#include "window/DesignScale.h"

namespace rivalkit::window {

WindowFont FitWindowFont(FontMeasure& measure, int logicalDpi) {
  const int lineHeight = ClassicLineHeight(logicalDpi);
  int height = ClassicCharacterHeight(logicalDpi);
  while (height > 1 && measure.LineHeight(height) > lineHeight) --height;
  while (measure.LineHeight(height + 1) <= lineHeight) ++height;

  const DesignScale scale(lineHeight);
  // A narrower face never widens a text, so a line that fits once fits at every
  // narrower step: each step measures only the lines the step before left too wide.
  std::vector<LineText> tooWide;
  for (LineText& line : LineTexts()) {
    if (measure.TextWidth(line.text, height, 0) > scale.Scale(line.designWidth)) {
      tooWide.push_back(std::move(line));
    }
  }
  const int narrowest = measure.NarrowestStep(height);
  int narrowing = 0;
  while (narrowing < narrowest && !tooWide.empty()) {
    ++narrowing;
    std::erase_if(tooWide, [&](const LineText& line) {
      return measure.TextWidth(line.text, height, narrowing) <= scale.Scale(line.designWidth);
    });
  }
  return {height, narrowing};
}

}  // namespace rivalkit::window
