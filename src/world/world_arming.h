#pragma once

namespace engine {
class SceneObject;
}

// Rules shared by every re-armed display (pickups and barriers) of a segment.
namespace world_arming {

// The guided first run, the game state and the safe start zone: false when the display must hide.
// `nearZ` is the display's near end (a pickup's own z, a barrier's z minus half its length).
bool StateAllowsShow(float nearZ);

// Shows `other` and re-arms it: its barrier controller, else its pickup, else each child's pickup.
void ReArmOther(engine::SceneObject* other);

// A draw from 0..99, as every percent chance of the street uses.
int DrawPercent();

// The hero's placement, or none.
engine::SceneObject* Hero();

}  // namespace world_arming
