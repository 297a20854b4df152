#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// Keeps its object at the hero (Modules::mainCharacter) plus `offset`, after every frame's moves, so
// effects authored in the scene before any hero exists still play where the hero is.
class KeepAtHero : public engine::Cloneable<KeepAtHero> {
public:
    engine::Vec3 offset;

    void onAfterFrame() override;
};
