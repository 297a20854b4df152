#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// On the hero: the three coin attractors ride along as children of the hero, and each is active only
// while its power-up runs (magnet, sneakers, hoverboard) in a run, never on a menu figure.
class HeroAttractors : public engine::Cloneable<HeroAttractors> {
public:
    ObjectHandle magnetAttractor;
    ObjectHandle sneakerAttractor;
    ObjectHandle hoverboardAttractor;

    void onFrame() override;
};
