#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

class LoadController;

// Starts the loading sequence once, the first time the loading screen is shown.
class StartLoadingOnShow : public engine::Cloneable<StartLoadingOnShow> {
public:
    engine::Handle<LoadController> loader;
    void onShow() override;

private:
    bool started_ = false;
};
