// The push-and-fall shared by the power-up timer panels and the in-run buy buttons.
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "state/ui_drop.h"

namespace {

TEST(UiDrop, APushFallsAtItsSpeedAndLandsExactlyOnTheRest) {
    engine::Runtime rt;
    engine::SceneObject& piece = rt.create("Piece");
    piece.setLocalPosition({5, 100, 0});
    UiDrop drop;
    drop.Push({1, -7000});  // one 0.02 s step of push on a unit mass
    EXPECT_FLOAT_EQ(drop.velocity, -140);
    drop.Fall(piece, 60, 0.1f);
    EXPECT_FLOAT_EQ(piece.localPosition().y, 86);
    EXPECT_FLOAT_EQ(piece.localPosition().x, 5) << "sideways the column holds it";
    EXPECT_TRUE(drop.Falling());
    drop.Fall(piece, 60, 1.0f);
    EXPECT_FLOAT_EQ(piece.localPosition().y, 60);
    EXPECT_FALSE(drop.Falling());
    drop.Fall(piece, 0, 1.0f);
    EXPECT_FLOAT_EQ(piece.localPosition().y, 60) << "a landed piece waits for the next push";
}

TEST(UiDrop, NeverMovesUpAndIgnoresUpwardPushes) {
    engine::Runtime rt;
    engine::SceneObject& piece = rt.create("Piece");
    piece.setLocalPosition({0, 10, 0});
    UiDrop drop;
    drop.Push({0, 500});
    EXPECT_FALSE(drop.Falling());
    drop.Fall(piece, 0, 1.0f);
    EXPECT_FLOAT_EQ(piece.localPosition().y, 10);

    drop.velocity = -100;
    drop.Fall(piece, 40, 0.1f);  // already below its rest: it stops where it is
    EXPECT_FLOAT_EQ(piece.localPosition().y, 10);
    EXPECT_FALSE(drop.Falling());
}

}  // namespace
