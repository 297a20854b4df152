/*
 * StartEffect stores the look and the target, each physics step redraws the text from the step
 * count, and Finish restores the look with the final number. Every frame of the effect is worked
 * out from the stored start values, so no rounding builds up.
 */
#include "progression/effect_up_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_text.h"

namespace {

// Rounds down, so a score of 99 at half time shows 49.
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void EffectUpScore::onCreate() { timeHalfEffect = std::max(1, timeEffect / 2); }

void EffectUpScore::StartEffect(float score) {
    auto* text = object()->get<engine::UiText>();
    if (!text) return;
    // A restart while counting keeps the look the text had before the first start.
    if (!running_) {
        originColor_ = text->color;
        originSize_ = text->fontSize;
    }
    // At least 1, because the step divides by it: a timeEffect of 1 would otherwise give 0.
    timeHalfEffect = std::max(1, timeEffect / 2);
    score_ = score;
    step_ = 0;
    running_ = true;
    text->text = "0";
    if (timeEffect <= 0) Finish();
}

void EffectUpScore::onPhysicsStep() {
    if (!running_) return;
    auto* text = object()->get<engine::UiText>();
    if (!text) {
        running_ = false;
        return;
    }
    step_ += 1;
    // With timeEffect 10, steps 1 to 9 draw the effect and step 10 finishes it.
    if (step_ >= timeEffect) return Finish();
    const float t = static_cast<float>(step_) / static_cast<float>(timeEffect);
    text->text = Whole(score_ * t);
    text->color = engine::lerp(originColor_, colorEffect, t);
    // Up over the first half, back down over as many steps again.
    const float grow = step_ <= timeHalfEffect
                           ? static_cast<float>(step_) / static_cast<float>(timeHalfEffect)
                           : std::max(0.0f, 1.0f - static_cast<float>(step_ - timeHalfEffect) / static_cast<float>(timeHalfEffect));
    // With timeEffect 10 and addSizeFont 5, step 3 adds 3 (3/5 of 5), step 5 adds the full 5, and
    // step 7 adds 3 again.
    text->fontSize = originSize_ + addSizeFont * grow;
}

void EffectUpScore::Finish() {
    running_ = false;
    auto* text = object()->get<engine::UiText>();
    if (!text) return;
    text->text = Whole(score_);
    text->color = originColor_;
    text->fontSize = originSize_;
}
