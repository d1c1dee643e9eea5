#include "ui/Cp1252.h"

#include "platform/Windows1252.h"

namespace rivalkit::ui {

QString FromCp1252(std::string_view bytes) {
  const std::u16string text = Windows1252ToUtf16(bytes);
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string ToCp1252(const QString& text) {
  return Utf16ToWindows1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<size_t>(text.size())));
}

}  // namespace rivalkit::ui
