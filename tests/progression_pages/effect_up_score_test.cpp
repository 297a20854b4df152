#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "progression/effect_up_score.h"

namespace {

// The best score counts up over ten physics steps, growing and tinting on the way, and ends exact in
// the look it had.
TEST(EffectUpScore, CountsUpInTenStepsAndEndsExactInItsOwnLook) {
    engine::Runtime rt;
    engine::SceneObject& canvas = rt.create("Canvas");
    canvas.add<engine::UiCanvas>();
    canvas.add<engine::UiRect>();
    engine::SceneObject& label = rt.create("Best", &canvas);
    label.add<engine::UiRect>();
    auto& text = label.add<engine::UiText>();
    text.fontSize = 24;
    text.color = {1, 1, 1, 1};
    auto& effect = label.add<EffectUpScore>();
    rt.frame(0.02f);

    effect.StartEffect(1234);
    EXPECT_EQ(text.text, "0");
    std::vector<int> shown;
    float largest = 0;
    for (int step = 0; step < 9; ++step) {
        rt.frame(0.02f);  // one physics step per frame
        shown.push_back(std::stoi(text.text));
        largest = std::max(largest, text.fontSize);
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.back(), 1234);
    EXPECT_FLOAT_EQ(largest, 24 + 5) << "the font grows by addSizeFont at the half";
    EXPECT_NE(text.color, (engine::Color{1, 1, 1, 1}));
    rt.frame(0.02f);
    EXPECT_EQ(text.text, "1234");
    EXPECT_EQ(text.color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(text.fontSize, 24);
    EXPECT_FALSE(effect.Running());
}

}  // namespace
