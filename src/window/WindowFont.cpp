#include "window/WindowFont.h"

#include <algorithm>
#include <cstdint>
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
  // The step the window needs is the step its most demanding line needs. A narrower face
  // never widens a text, so each line is measured from the step the lines before it needed,
  // and the lines with the most characters to a pixel of their box, which most likely need
  // the narrowest face, come first: a step passed over costs about one line's measuring, and
  // the rest is measured at the step the window is drawn at, whose glyphs it then draws with.
  std::vector<LineText> lines = LineTexts();
  std::stable_sort(lines.begin(), lines.end(), [](const LineText& a, const LineText& b) {
    return static_cast<int64_t>(a.text.size()) * b.designWidth >
           static_cast<int64_t>(b.text.size()) * a.designWidth;
  });
  const int narrowest = measure.NarrowestStep(height);
  int narrowing = 0;
  for (const LineText& line : lines) {
    while (narrowing < narrowest &&
           measure.TextWidth(line.text, height, narrowing) > scale.Scale(line.designWidth)) {
      ++narrowing;
    }
  }
  return {height, narrowing};
}

}  // namespace rivalkit::window
