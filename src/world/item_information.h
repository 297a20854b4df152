#pragma once
#include <string>

#include "platform/core/component.h"
#include "state/game_types.h"
#include "state/modules.h"

// On every pickup and pickup-like zone of the street: decides at each re-arm whether it shows, builds
// the visual of mission and challenge tokens, spins its visual and reveals coins when they come close.
class ItemInformation : public engine::Cloneable<ItemInformation> {
public:
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    ObjectHandle objectOther;
    ObjectHandle pointFllow;  // camera target of a gate
    ObjectHandle meshShow;    // the spinning visual
    float speedRotate = 50.0f;
    bool heightItem = false;  // airborne: shown only while the hero is in the air
    std::string valueText;
    int indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;

    void CallStart();
    void ResetItem();
    void UpdateShowItems();

    void onPhysicsStep() override;

private:
    // Coins and airborne pickups keep their visual hidden until they come close.
    bool RevealsLate() const { return typeItem == TypeItems::coin || heightItem; }
    void SetChildrenShown(bool on);
    // Replaces the token visual by a copy of `model`; false when there is no model to copy.
    bool BuildToken(engine::SceneObject* model);
    bool ArmMissionToken();
    bool ArmChallengeToken();
};
