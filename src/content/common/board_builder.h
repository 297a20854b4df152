#pragma once
#include <functional>
#include <string>

#include "platform/core/runtime.h"

namespace engine {
class ParticleEmitter;
}

// The frame every board template shares, whatever it looks like: the root "Skis<id>" with its shop
// card (SkisController) and the two wall-ride spark emitters wired to a PlaySparksSkis.
namespace content::board_builder {

struct BoardCard {
    std::string idSkis;
    float costSkis = 0;
    int noteSkis = 0;
};

// The emitters sit at ±halfWidth across and `z` along the board, tilted 60° to spray away from the
// wall; `tune` sets each emitter up before it starts.
struct BoardSparks {
    float halfWidth = 0;
    float z = 0;
    std::function<void(engine::ParticleEmitter&)> tune;
};

// `dress` adds the board's look to the root before the sparks are added.
engine::SceneObject& BuildBoard(engine::Runtime& rt, const BoardCard& card, const BoardSparks& sparks,
                                const std::function<void(engine::SceneObject& root)>& dress);

}  // namespace content::board_builder
