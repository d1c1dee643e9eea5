#pragma once

namespace rivalkit::window {

// The language the window shows: German as built in, English after the English flag.
// The texts of the design that the flags switch come from rivalkit.ini; the texts this
// program adds follow the same language (AddedTexts.h).
enum class WindowLanguage { German, English };

// The window starts in German, and so does what the program says before it opens.
inline constexpr WindowLanguage kStartLanguage = WindowLanguage::German;

}  // namespace rivalkit::window
