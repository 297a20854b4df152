#include "progression/effect_up_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_text.h"

namespace {
// Halves go to the even neighbour, as everywhere the game rounds.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }
}  // namespace

void EffectUpScore::StartEffect(float score) {
    engine::UiText* text = object()->get<engine::UiText>();
    if (!text) return;
    // A restart while counting begins again from the look the text had before the first start.
    if (!counting_) {
        originColor_ = text->color;
        originSize_ = text->fontSize;
    }
    target_ = score;
    step_ = 0;
    counting_ = true;
    text->text = "0";
    if (timeEffect <= 0) Finish();
}

void EffectUpScore::onPhysicsStep() {
    if (!counting_) return;
    engine::UiText* text = object()->get<engine::UiText>();
    if (!text) return;
    ++step_;
    if (step_ >= timeEffect) return Finish();
    const float progress = static_cast<float>(step_) / static_cast<float>(timeEffect);
    text->text = Whole(target_ * progress);
    text->color = engine::Color(originColor_.r + (colorEffect.r - originColor_.r) * progress,
                                originColor_.g + (colorEffect.g - originColor_.g) * progress,
                                originColor_.b + (colorEffect.b - originColor_.b) * progress,
                                originColor_.a + (colorEffect.a - originColor_.a) * progress);
    const int half = std::max(1, timeHalfEffect);
    const float swell = step_ <= half ? static_cast<float>(step_) / half
                                      : std::max(0.0f, static_cast<float>(2 * half - step_) / half);
    text->fontSize = originSize_ + addSizeFont * swell;
}

// Hidden half-way (the page closed), the text must not keep the grown size or the effect colour.
void EffectUpScore::onHide() {
    if (counting_) Finish();
}

void EffectUpScore::Finish() {
    counting_ = false;
    step_ = timeEffect;
    engine::UiText* text = object()->get<engine::UiText>();
    if (!text) return;
    text->text = Whole(target_);
    text->color = originColor_;
    text->fontSize = originSize_;
}
