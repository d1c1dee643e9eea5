#pragma once

#include <string>

#include "tuning/Tuning.h"
#include "tuning/TuningToGameFiles.h"
#include "window/GoingBack.h"
#include "window/WindowLanguage.h"

namespace rivalkit::window {

// Why a tuning was refused, naming the line and what is allowed, in the window's
// language, and that nothing was changed. Windows-1252.
std::string TuningProblemShown(const TuningProblem& problem, WindowLanguage language);

// The box that tells the result of "Rivalkit.exe --apply", German and English.
RestoreBox TuningAppliedBox(const TuningApplied& applied);

// The same for a tuning file that cannot be read.
RestoreBox TuningFileBox(const std::string& file, bool isAFile);

}  // namespace rivalkit::window
