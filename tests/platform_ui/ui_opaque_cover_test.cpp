/*
 * Checks which draw item, if any, hides everything drawn before it. Items are built by hand and
 * passed to LastOpaqueCover() with the window size, so no canvas or runtime is needed; the answer
 * is the index of the last covering item, or nullopt.
 */
#include <gtest/gtest.h>

#include "platform/ui/gradient.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_opaque_cover.h"

using namespace engine;

namespace {

constexpr Vec2 kWindow{480, 800};

// Corners run counter-clockwise from the lower left. The item keeps only a pointer to the image,
// so the image must outlive it.
UiDrawItem Rect(const UiImage& image, Vec2 lo, Vec2 hi, Color color = {0.1f, 0.1f, 0.3f, 1}) {
    UiDrawItem item;
    item.image = &image;
    item.color = color;
    item.corners = {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
    return item;
}

}  // namespace

// Only what certainly hides every pixel lets the renderer skip what lies under it.
TEST(UiOpaqueCover, OnlyAPlainOpaqueFullWindowImageHidesTheScene) {
    UiImage plain, sprite, filled;
    // The sprite's colour is opaque, yet the case expects false: having a sprite at all rules an
    // image out.
    sprite.sprite = Sprite::solid("Navy", {0.1f, 0.1f, 0.3f, 1});
    filled.type = UiImage::Type::filled;
    Gradient gradient;
    UiDrawItem full = Rect(plain, {0, 0}, kWindow);
    UiDrawItem rounding = Rect(plain, {0.3f, 0.2f}, {479.7f, 799.6f});  // a canvas scale's rounding
    UiDrawItem beyond = Rect(plain, {-40, -40}, {520, 840});
    UiDrawItem clippedWide = full;
    clippedWide.clipped = true;
    clippedWide.clipRect = {{0, 0}, kWindow};
    UiDrawItem clippedSmall = full;
    clippedSmall.clipped = true;
    // Given as corner and size, so it covers y 100 to 700 and leaves a band open at both ends.
    clippedSmall.clipRect = {{0, 100}, {480, 600}};
    UiDrawItem turned = full;
    // These corners still enclose the whole window, but a quad that is not upright is refused even
    // so.
    turned.corners = {Vec2{-10, 0}, Vec2{480, -10}, Vec2{490, 800}, Vec2{0, 810}};
    UiDrawItem graded = full;
    graded.gradient = &gradient;
    UiDrawItem text = full;
    text.kind = UiDrawItem::Kind::text;
    text.image = nullptr;

    struct Case {
        const char* what;
        UiDrawItem item;
        bool hides;
    } cases[] = {
        {"full window", full, true},
        {"edges within half a pixel", rounding, true},
        {"larger than the window", beyond, true},
        {"clipped to the window", clippedWide, true},
        {"translucent", Rect(plain, {0, 0}, kWindow, {0, 0, 0, 0.98f}), false},
        {"a pixel short at the top", Rect(plain, {0, 0}, {480, 799}), false},
        {"clipped to a band", clippedSmall, false},
        {"turned", turned, false},
        {"with a sprite", Rect(sprite, {0, 0}, kWindow), false},
        {"filled", Rect(filled, {0, 0}, kWindow), false},
        {"with a gradient", graded, false},
        {"a text", text, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LastOpaqueCover({c.item}, kWindow).has_value(), c.hides);
    }
}

// Drawing starts at the last cover: what comes after it (buttons, a translucent dimmer) still shows.
TEST(UiOpaqueCover, TheLastCoverWins) {
    UiImage plain;
    const UiDrawItem page = Rect(plain, {0, 0}, kWindow);
    const UiDrawItem button = Rect(plain, {100, 100}, {200, 150});
    const UiDrawItem dimmer = Rect(plain, {0, 0}, kWindow, {0, 0, 0, 0.5f});
    // Both pages cover, at 1 and 3, and the later one wins. The dimmer at 4 is as large but half
    // transparent.
    EXPECT_EQ(LastOpaqueCover({button, page, button, page, dimmer, button}, kWindow), std::optional<std::size_t>{3});
    EXPECT_EQ(LastOpaqueCover({button, dimmer}, kWindow), std::nullopt);
    EXPECT_EQ(LastOpaqueCover({}, kWindow), std::nullopt);
}
