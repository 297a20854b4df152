#pragma once
#include "app/app_options.h"

namespace engine {
class Runtime;
}

// Runs frames until --seconds of game time have passed (or the program is asked to stop).
// Returns the process exit code.
int runHeadless(engine::Runtime& rt, const AppOptions& options);
#ifdef ZORVIK_HAS_DESKTOP
int runDesktop(engine::Runtime& rt, const AppOptions& options, const std::string& language);
#endif
