#include "win32/WindowFonts.h"

#include <map>
#include <utility>

#include "win32/WideText.h"
#include "window/WindowFont.h"

namespace rivalkit::win32 {

namespace {

// width 0 takes the face's own width.
FontHandle MakeFont(int characterHeight, bool underline, int width = 0) {
  return FontHandle(CreateFontW(-characterHeight, width, 0, 0, FW_NORMAL, FALSE, underline, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                Wide(window::kWindowFontFace).c_str()));
}

// GDI narrows a face by giving it an average character width below its own, one pixel
// a step, down to half the width.
class GdiFontMeasure : public window::FontMeasure {
 public:
  explicit GdiFontMeasure(HDC screen) : screen_(screen) {}

  int AverageWidth(int characterHeight) {
    const FontHandle font = MakeFont(characterHeight, false);
    const SelectedObject selected(screen_, font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen_, &metrics);
    return metrics.tmAveCharWidth;
  }
  FontHandle Make(int characterHeight, int narrowing, bool underline = false) {
    return MakeFont(characterHeight, underline,
                    narrowing > 0 ? AverageWidth(characterHeight) - narrowing : 0);
  }

  // The height of "0" is the line's.
  int LineHeight(int characterHeight) override {
    return Extent(MakeFont(characterHeight, false), L"0").cy;
  }
  int NarrowestStep(int characterHeight) override {
    const int average = AverageWidth(characterHeight);
    return average - average / 2 - 1;
  }
  int TextWidth(std::string_view text, int characterHeight, int narrowing) override {
    // Every line is measured in the same few fonts: each is made once.
    FontHandle& font = measured_[{characterHeight, narrowing}];
    if (!font) font = Make(characterHeight, narrowing);
    return Extent(font, Wide(text)).cx;
  }

 private:
  SIZE Extent(const FontHandle& font, const std::wstring& text) {
    const SelectedObject selected(screen_, font.get());
    SIZE size{};
    GetTextExtentPoint32W(screen_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }

  HDC screen_;
  std::map<std::pair<int, int>, FontHandle> measured_;
};

int ScreenDpi(HDC screen) {
  return GetDeviceCaps(screen, LOGPIXELSY);
}

}  // namespace

WindowFonts::WindowFonts() : WindowFonts(ScreenDpi(ScreenContext().Get())) {}

WindowFonts::WindowFonts(int dpi) : scale_(window::kDesignLineHeight) {
  const ScreenContext screen;
  scale_ = window::DesignScale(window::ClassicLineHeight(dpi));
  GdiFontMeasure measure(screen.Get());
  const window::WindowFont fitted = window::FitWindowFont(measure, dpi);
  window_ = measure.Make(fitted.characterHeight, fitted.narrowing);
  link_ = measure.Make(fitted.characterHeight, fitted.narrowing, true);
  heading_ =
      MakeFont(scale_.Scale(window::DefinitionOf(window::Control::txtProgInfo).fontHeight), false);
  const SelectedObject selected(screen.Get(), window_.get());
  wchar_t name[LF_FACESIZE] = {};
  GetTextFaceW(screen.Get(), LF_FACESIZE, name);
  face_ = name;
}

}  // namespace rivalkit::win32
