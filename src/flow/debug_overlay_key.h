#pragma once
#include "flow/debug_controller.h"
#include "platform/core/component.h"

// F3 (the input's debug key) shows or hides the debug overlay; while it is shown, the frame time and
// the frame rate are written to it every second.
class DebugOverlayKey : public engine::Cloneable<DebugOverlayKey> {
public:
    engine::Handle<DebugController> debug;

    void onFrame() override;

private:
    void ShowFrameTime();
};
