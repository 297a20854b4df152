#pragma once
#include <string>

#include "platform/render/material.h"

namespace content::street {

// The materials one street scene is painted with. Each scene has its own, so a scene change is
// obvious at a glance.
struct Palette {
    std::string name;
    engine::MaterialPtr asphalt, marking, sidewalk, kerb;
    engine::MaterialPtr building[3];
    engine::MaterialPtr window;
    engine::MaterialPtr fence, bar, post, cone;
    engine::MaterialPtr vehicle[3];
    engine::MaterialPtr glass, wheel, headlight;
    engine::MaterialPtr ramp, wall, roof;
    engine::MaterialPtr coin, pickup, token;
    engine::MaterialPtr platform;
    engine::Color sky;
    engine::Color fog;
};

const Palette& DayPalette();
const Palette& NightPalette();
const Palette& IndustrialPalette();
const Palette& GoldRoadPalette();
const Palette& RainbowRoadPalette();

// Shared materials that do not change with the scene.
engine::MaterialPtr Lit(const std::string& name, engine::Color c);
engine::MaterialPtr Glowing(const std::string& name, engine::Color c);

}  // namespace content::street
