#include "ui/WindowFontFace.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "ui/Cp1252.h"
#include "window/WindowFont.h"

namespace rivalkit::ui {

namespace {

// Qt narrows a face by its stretch, here in steps of 2 percent down to 60.
constexpr int kStretchStep = 2;
constexpr int kNarrowestStretch = 60;

QString FirstInstalledFamily() {
  // The installed names themselves: an alias the desktop maps to another face counts
  // for nothing.
  const QStringList installed = QFontDatabase::families();
  for (std::string_view family :
       {window::kWindowFontFace, std::string_view("Microsoft Sans Serif"),
        std::string_view("Liberation Sans"), std::string_view("Arimo"), std::string_view("Arial"),
        std::string_view("Nimbus Sans"), std::string_view("DejaVu Sans")}) {
    const QString name = FromCp1252(family);
    if (installed.contains(name, Qt::CaseInsensitive)) return name;
  }
  return QFont().family();
}

class QtFontMeasure : public window::FontMeasure {
 public:
  explicit QtFontMeasure(QFont face) : face_(std::move(face)) {}

  QFont At(int characterHeight, int narrowing) const {
    QFont font = face_;
    font.setPixelSize(characterHeight);
    if (narrowing > 0) font.setStretch(100 - kStretchStep * narrowing);
    return font;
  }

  int LineHeight(int characterHeight) override {
    return QFontMetrics(At(characterHeight, 0)).height();
  }
  int NarrowestStep(int) override { return (100 - kNarrowestStretch) / kStretchStep; }
  int TextWidth(std::string_view text, int characterHeight, int narrowing) override {
    // The width the text's layout takes, rounded up, as a label draws it.
    return QFontMetrics(At(characterHeight, narrowing))
        .boundingRect(QRect(0, 0, 1 << 16, 1 << 8), Qt::AlignLeft | Qt::AlignTop, FromCp1252(text))
        .width();
  }

 private:
  QFont face_;
};

}  // namespace

QFont MakeWindowFont(int logicalDpi) {
  QFont face(FirstInstalledFamily());
  face.setStyleHint(QFont::SansSerif);
  QtFontMeasure measure(face);
  const window::WindowFont fitted = window::FitWindowFont(measure, logicalDpi);
  return measure.At(fitted.characterHeight, fitted.narrowing);
}

}  // namespace rivalkit::ui
