/*
 * Toggles the debug text on a key press and runs a repeating call only while it is shown.
 */
#include "flow/debug_overlay_key.h"

#include <cstdio>

#include "platform/core/runtime.h"
#include "platform/ui/ui_text.h"

void DebugOverlayKey::onFrame() {
    DebugController* controller = debug.get();
    if (!controller || !runtime().input().debugKeyDown()) return;
    engine::UiText* text = controller->textDebug.get();
    if (!text) return;
    // Reads the text's own flag, not whether its parents are visible.
    const bool show = !text->object()->shownSelf();
    text->object()->setShown(show);
    if (show)
        callEvery("ShowFrameTime", 0, 1, [this] { ShowFrameTime(); });
    else
        cancelCall("ShowFrameTime");
}

void DebugOverlayKey::ShowFrameTime() {
    DebugController* controller = debug.get();
    engine::UiText* text = controller ? controller->textDebug.get() : nullptr;
    if (!text) return;
    char line[48];
    // The delta is in seconds: 0.0167 prints as 16.7 ms.
    std::snprintf(line, sizeof line, "\nframe %.1f ms", runtime().time().smoothDelta * 1000.0f);
    text->text += line;
    controller->ShowFPS();
}
