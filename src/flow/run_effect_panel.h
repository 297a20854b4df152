#pragma once
#include "platform/core/component.h"

// A full-screen panel that uncovers the screen when it starts ("TriOpen", then it removes itself) or
// covers it on request ("TriClose").
class RunEffectPanel : public engine::Cloneable<RunEffectPanel> {
public:
    bool startOpen = true;
    float timeRun = 1.1f;

    void CallClose();
    void onFirstFrame() override;
};
