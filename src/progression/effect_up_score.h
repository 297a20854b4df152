#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// The count-up of a number on a text (totals on the shop, selection and ranking pages): from 0 to the
// target in `timeEffect` physics steps, the colour moving towards `colorEffect` while the font
// grows by `addSizeFont` over the first half of the steps and shrinks back over the second; at the
// end the exact target shows in the colour and size the text had before. Sits on the text's object.
class EffectUpScore : public engine::Cloneable<EffectUpScore> {
public:
    int timeEffect = 10;
    int timeHalfEffect = 5;
    engine::Color colorEffect = engine::Color::yellow();
    float addSizeFont = 5;

    // Starts (or restarts from 0) the count towards `score`.
    void StartEffect(float score);
    bool running() const { return step_ < timeEffect; }

    void onPhysicsStep() override;
    void onHide() override;

private:
    void Finish();

    float target_ = 0;
    int step_ = 0;
    bool counting_ = false;
    engine::Color originColor_{};
    float originSize_ = 0;
};
