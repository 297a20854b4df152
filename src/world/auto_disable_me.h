#pragma once
#include "platform/core/component.h"
#include "platform/ui/ui_image.h"

// A waiting indicator over a picture that is still loading: hides itself once the picture is there.
class AutoDisableMe : public engine::Cloneable<AutoDisableMe> {
public:
    engine::Handle<engine::UiImage> imageCheck;

    void onPhysicsStep() override;
};
