/*
 * Puts a board template together in an order that matters: the root, the caller's look, the two
 * spark emitters and last the components. PlaySparksSkis stores pointers to the emitters, so these
 * must exist first.
 */
#include "content/common/board_builder.h"

#include "character/play_sparks_skis.h"
#include "character/skis_controller.h"
#include "platform/particles/particle_emitter.h"

namespace content::board_builder {
namespace {

engine::ParticleEmitter& Sparks(engine::Runtime& rt, engine::SceneObject& board, const char* name, float x,
                                const BoardSparks& sparks) {
    engine::SceneObject& at = rt.create(name, &board);
    at.setLocalPosition({x, 0, sparks.z});
    // The sign of x picks the side: the left emitter (x below 0) is rolled by +60, the right one
    // by -60.
    at.setLocalEuler({0, 0, x < 0 ? 60.0f : -60.0f});  // sprays away from the wall side
    return at.addWith<engine::ParticleEmitter>([&](engine::ParticleEmitter& e) {
        // The callback is optional; without it the emitter keeps its default settings.
        if (sparks.tune) sparks.tune(e);
    });
}

}  // namespace

engine::SceneObject& BuildBoard(engine::Runtime& rt, const BoardCard& card, const BoardSparks& sparks,
                                const std::function<void(engine::SceneObject& root)>& dress) {
    // The id is appended to the name, so "001" gives the root "Skis001".
    engine::SceneObject& root = rt.createTemplate("Skis" + card.idSkis);
    if (dress) dress(root);
    engine::ParticleEmitter& left = Sparks(rt, root, "SparksLeft", -sparks.halfWidth, sparks);
    engine::ParticleEmitter& right = Sparks(rt, root, "SparksRight", sparks.halfWidth, sparks);
    root.addWith<PlaySparksSkis>([&](PlaySparksSkis& s) {
        s.parLeft = &left;
        s.parRight = &right;
    });
    root.addWith<SkisController>([&](SkisController& s) {
        s.idSkis = card.idSkis;
        s.costSkis = card.costSkis;
        s.noteSkis = card.noteSkis;
    });
    return root;
}

}  // namespace content::board_builder
