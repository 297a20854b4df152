#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// The count-up of a score on a UI text (shop, selection and ranking pages): StartEffect(score) counts
// the text from 0 towards the score in timeEffect physics steps while its colour moves towards
// colorEffect and its font grows by addSizeFont over the first half and shrinks back over the second;
// it then shows the exact score in the colour and size it had before.
class EffectUpScore : public engine::Cloneable<EffectUpScore> {
public:
    int timeEffect = 10;
    engine::Color colorEffect{1, 0.92f, 0.016f, 1};
    float addSizeFont = 5;
    int timeHalfEffect = 5;

    void StartEffect(float score);
    bool Running() const { return running_; }

    void onCreate() override;
    void onPhysicsStep() override;

private:
    void Finish();

    bool running_ = false;
    int step_ = 0;
    float score_ = 0;
    engine::Color originColor_;
    float originSize_ = 0;
};
