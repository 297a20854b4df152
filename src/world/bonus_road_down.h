#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// A crumbling platform of the bonus road: when the hero lands on it, it dips, rises back and then
// drops away after a short random delay.
class BonusRoadDown : public engine::Cloneable<BonusRoadDown> {
public:
    ObjectHandle parentTran;  // the platform object that moves
    engine::Vec2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16.0f;
    float speedDownEnd = 8.0f;
    float speedDownTrap = 70.0f;
    bool statusRun = false;
    float runStart = 0, runEnd = 0, runTrap = 0;
    bool startRunStart = false, startRunEnd = false, startRunTrap = false;
    int percentPlay = 100;

    bool GetStatusTrap() const { return startRunTrap; }
    void StartTrap();

    void onShow() override;
    void onContactEnter(const engine::Contact& contact) override;
    void onFrame() override;

private:
    void Lower(float distance);
};
