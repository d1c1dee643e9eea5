#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace rivalkit::ui {

// The game files and the language file hold 8-bit Windows-1252 text; the window works
// in QString. Qt 6 has no codec for this code page, so the window converts here.

// Every byte has a character; the five bytes Windows-1252 leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 control characters of the same value, as Windows does.
QString FromCp1252(std::string_view bytes);

// Characters the code page lacks become "?".
std::string ToCp1252(const QString& text);

}  // namespace rivalkit::ui
