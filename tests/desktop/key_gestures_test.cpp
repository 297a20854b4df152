/*
 * Turns queued key gestures into pointer frames and checks what Input reports after each one. A
 * swipe or double tap only queues work. One keys.feed followed by one latchFrame then makes up a
 * frame, in that order, so the latch picks up what was just fed.
 */
#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "platform/desktop/key_gestures.h"

using namespace engine;

// Keys become the same pointer frames a finger would make, read through the runtime's input latch.
TEST(KeyGestures, ArrowIsAQuickSwipeFromTheCentre) {
    Input input;
    KeyGestures keys;
    const Vec2 screen{480, 800};
    keys.swipe({1, 0}, screen);

    keys.feed(input);
    input.latchFrame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{240, 400}));

    keys.feed(input);
    input.latchFrame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), (Vec2{300, 400}));

    keys.feed(input);
    input.latchFrame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{240 + KeyGestures::kSwipePixels, 400}));
    EXPECT_FALSE(keys.busy());

    keys.feed(input);
    input.latchFrame();
    EXPECT_TRUE(input.pointers().empty());
}

TEST(KeyGestures, SpaceIsTwoTapsAndGesturesQueue) {
    Input input;
    KeyGestures keys;
    const Vec2 screen{480, 800};
    keys.doubleTap(screen);
    keys.swipe({0, -1}, screen);
    int downs = 0, ups = 0;
    Vec2 last;
    // Ten frames leave room for both taps and the swipe. last is overwritten at every lift, so it
    // ends as the end point of whichever gesture played last.
    for (int frame = 0; frame < 10; ++frame) {
        keys.feed(input);
        input.latchFrame();
        downs += input.pointerDown();
        ups += input.pointerUp();
        if (input.pointerUp()) last = input.pointerPosition();
    }
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(last, (Vec2{240, 400 - KeyGestures::kSwipePixels}));  // the swipe came after the taps
}
