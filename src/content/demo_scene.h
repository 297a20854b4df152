#pragma once
#include <array>
#include <string_view>

#include "platform/core/runtime.h"

// The renderer's self-check scene (zorvik --demo), built in code: a lit
// street of boxes, cylinders and spheres receding into fog with the world bend, a moving shape, and
// one line of text in each script the game ships.
inline constexpr std::string_view kDemoSceneName = "Demo";

struct DemoTextLine {
    std::string_view text;
    float top;     // distance of the line's box from the top of the 480 × 800 canvas
    float height;
};
// Latin, Cyrillic, Vietnamese, Arabic, CJK.
const std::array<DemoTextLine, 5>& demoTextLines();
inline constexpr float kDemoTextWidth = 440;
inline constexpr float kDemoTextSize = 22;

// Markers that make a mirrored picture obvious: magenta stands right of the street, cyan left.
inline constexpr float kDemoMarkerX = 2.6f;

void buildDemoScene(engine::Runtime& rt);
// Registers the scene under kDemoSceneName.
void registerDemoScene(engine::Runtime& rt);
