#pragma once
#include <vector>

#include "platform/core/math.h"

namespace content {

// What sets one hero apart on the street: colours, size, build and what it wears on its head.
struct HeroLook {
    enum class Head { backwardsCap, ponytail, braidsFeather, spikesHeadband, jackal, mohawkGuitar, partyBuns };

    const char* idHero;
    const char* codeBody;  // matched by the power-up attachment records
    const char* name;
    float costHero;
    int noteHero;  // index of the hero's card in the localised hero texts
    engine::Color skin, hair, top, bottom, shoes, accent;
    float height;  // 1 = about 2 units tall
    float build;   // width of shoulders and hips
    Head head;
    bool skirt;
};

// The seven heroes of the catalogue, in shop order.
const std::vector<HeroLook>& HeroLooks();

}  // namespace content
