/*
 * Decides from the shared game state whether a display may appear, and starts replacement objects
 * again. It keeps no state of its own, so each answer holds only for the moment of the call.
 */
#include "world/world_arming.h"

#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "state/modules.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"

namespace world_arming {

bool StateAllowsShow(float nearZ) {
    if (Modules::gameGuide == "YES") return false;
    bool checkSafeZone = false;
    switch (Modules::statusGame) {
        case StatusGame::play:
            break;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            checkSafeZone = true;
            break;
        case StatusGame::bonusEffect:
            // During the bonus effect the zone counts only while no bonus is in use.
            checkSafeZone = !Modules::useBonus;
            break;
        default:
            return false;
    }
    // The border belongs to the zone: a near end exactly at rangeTakeOff is refused.
    return !(checkSafeZone && nearZ <= Modules::rangeTakeOff);
}

void ReArmOther(engine::SceneObject* other) {
    if (!other) return;
    other->setShown(true);
    if (auto* barrier = other->get<BarrierController>()) {
        barrier->CallStart();
        return;
    }
    if (auto* item = other->get<ItemInformation>()) {
        item->CallStart();
        return;
    }
    // Reached only when the object is neither barrier nor item.
    for (engine::SceneObject* child : other->children()) {
        child->setShown(true);
        if (auto* item = child->get<ItemInformation>()) item->CallStart();
    }
}

int DrawPercent() { return engine::random::range(0, 100); }

engine::SceneObject* Hero() { return Modules::mainCharacter.get(); }

}  // namespace world_arming
