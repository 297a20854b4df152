#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class UiRect;
class UiText;
}

// Keeps a label's background as wide as its text: a start width plus a width per character.
class AutoScaleUILabel : public engine::Cloneable<AutoScaleUILabel> {
public:
    float widthStart = 100;
    float widthPerUnit = 7;
    engine::Handle<engine::UiRect> background;
    engine::Handle<engine::UiText> myText;
    float deltaWidth = 0;

    void onFirstFrame() override;
    void onFrame() override;
};
