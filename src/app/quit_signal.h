#pragma once

// Ctrl-C and SIGTERM end the frame loop cleanly, so a screenshot or profile is still written.
void installQuitSignals();
bool quitSignalled();
