#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// An optional debug overlay: frame rate once a second, trimmed to its last 30 lines every 3 s.
class DebugController : public engine::Cloneable<DebugController> {
public:
    TextHandle textDebug;
    bool checkFPS = true;

    void ShowFPS();
    void ClearText();

    void onCreate() override;
    void onFirstFrame() override;
};
