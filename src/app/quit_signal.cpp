/*
 * The signal handler only sets a flag, which the frame loops test before each frame.
 */
#include "app/quit_signal.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t quitFlag = 0;
void onSignal(int) { quitFlag = 1; }
}  // namespace

void installQuitSignals() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

bool quitSignalled() { return quitFlag != 0; }
