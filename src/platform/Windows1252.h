#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rivalkit {

// The game files, the language file and every text of the window are 8-bit
// Windows-1252. These convert between that code page and UTF-16 the way Windows does,
// so that every byte goes there and back: the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same value.

char16_t Windows1252ToUnicode(unsigned char byte);

// The byte for one UTF-16 unit, or "?" when the code page lacks the character.
char UnicodeToWindows1252(char16_t unit);

std::u16string Windows1252ToUtf16(std::string_view bytes);

// Characters the code page lacks become "?", a surrogate pair one "?", as Windows does.
std::string Utf16ToWindows1252(std::u16string_view text);

// A path as the program's texts hold it: on Windows its Windows-1252 bytes, elsewhere the
// bytes the system names it by.
std::string PathText(const std::filesystem::path& path);

}  // namespace rivalkit
