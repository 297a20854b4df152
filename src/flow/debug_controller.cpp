/*
 * Shares the debug text through Modules and runs two repeating calls on it: one appends the frame
 * rate, the other cuts old lines so the text cannot grow without limit.
 */
#include "flow/debug_controller.h"

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/ui/ui_text.h"

void DebugController::onCreate() { Modules::textDebug = textDebug; }

void DebugController::onFirstFrame() {
    if (checkFPS) callEvery("ShowFPS", 1, 1, [this] { ShowFPS(); });
    callEvery("ClearText", 3, 3, [this] { ClearText(); });
}

void DebugController::ShowFPS() {
    engine::UiText* text = textDebug.get();
    if (!text) return;
    const float smooth = runtime().time().smoothDelta;
    if (smooth <= 0) return;  // no frame measured yet
    std::ostringstream fps;
    fps << 1.0f / smooth;
    text->text += "\nFPS:" + fps.str();
}

void DebugController::ClearText() {
    engine::UiText* text = textDebug.get();
    if (!text) return;
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto end = text->text.find('\n', start);
        // The last part runs to the end of the text, so a trailing newline adds an empty part that
        // counts as a line.
        parts.push_back(text->text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Up to 30 lines stay untouched. With 33, the loop starts at index 3 and drops the first
    // three.
    if (parts.size() < 31) return;
    std::string kept;
    for (std::size_t i = parts.size() - 30; i < parts.size(); ++i) {
        kept += parts[i];
        if (i + 1 < parts.size()) kept += '\n';
    }
    text->text = kept;
}
