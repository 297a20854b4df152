/*
 * Supplies the look of the boards and feeds it to the shared board builder. BoardSkins holds the
 * mesh and material pairs, and BuildBoardTemplate adds a plain deck, a child that carries the skin
 * list, and the settings for the sparks.
 */
#include "character/change_mesh_hoverboard.h"
#include "content/common/board_builder.h"
#include "content/companions/companion_content.h"
#include "content/companions/companion_kit.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content::companions {
namespace {

// Width, thickness and length. The sparks take their sideways position from the width, so they
// follow a change of it.
constexpr engine::Vec3 kDeck{0.9f, 0.12f, 2.4f};

void TuneSparks(engine::ParticleEmitter& e) {
    // Neither starting on show nor looping, the emitter gives one spray of 0.35 s each time it is
    // played. That is 14 particles at once plus about 31 from the rate, which stays below the cap
    // of 60.
    e.playOnShow = false;
    e.loop = false;
    e.duration = 0.35f;
    e.emissionRate = 90;
    e.bursts = {{0, 14}};
    e.lifetime = 0.35f;
    e.lifetimeMin = 0.15f;
    e.startSpeed = 6;
    e.spreadDegrees = 35;
    e.startSize = 0.09f;
    e.endSize = 0.02f;
    e.startColor = {1, 0.85f, 0.3f, 1};
    e.endColor = {1, 0.35f, 0.05f, 0};
    e.gravityScale = 1.2f;
    e.maxParticles = 60;
}

std::vector<SetupMeshHoverboard> MakeSkins() {
    struct Look {
        const char* id;
        engine::Color color;
        float nose;  // longer noses for the faster-looking boards
    };
    static const Look looks[] = {{"001", {0.9f, 0.3f, 0.2f}, 0.0f},  {"002", {0.2f, 0.6f, 0.95f}, 0.1f},
                                 {"003", {0.3f, 0.85f, 0.35f}, 0.15f}, {"004", {0.95f, 0.8f, 0.15f}, 0.2f},
                                 {"005", {0.7f, 0.3f, 0.9f}, 0.25f},  {"006", {0.15f, 0.15f, 0.18f}, 0.3f}};
    std::vector<SetupMeshHoverboard> made;
    for (const Look& l : looks) {
        // The nose value only adds length: board "006" is 2.4 + 0.3 = 2.7 long.
        engine::Vec3 size{kDeck.x, kDeck.y, kDeck.z + l.nose};
        made.emplace_back(l.id, engine::shapes::box(size), kit::Paint(std::string("Board") + l.id, l.color));
    }
    return made;
}

}  // namespace

std::vector<SetupMeshHoverboard> BoardSkins() {
    // Made once: every board model shares the same meshes and materials.
    static const std::vector<SetupMeshHoverboard> skins = MakeSkins();
    // The vector is returned by value, so a caller can reorder or trim its list without touching
    // the cached one.
    return skins;
}

engine::SceneObject& BuildBoardTemplate(engine::Runtime& rt, const std::string& idSkis, float costSkis) {
    // One box deck whose mesh and material follow the selected board (the "Skin" child).
    auto dress = [&](engine::SceneObject& board) {
        // Size and colour equal those of skin "001", so the deck already looks like the first
        // board before any switch.
        board.add<engine::MeshRenderer>(engine::shapes::box(kDeck), kit::Paint("Board001", {0.9f, 0.3f, 0.2f}));
        engine::SceneObject& skin = rt.create("Skin", &board);
        skin.add<ChangeMeshHoverboard>().listHoverboard = BoardSkins();
    };
    // Places the sparks at x = ±0.45 and z = -0.9, which is 0.3 short of the deck's end at -1.2.
    // The card's note is not given and stays 0.
    return board_builder::BuildBoard(rt, {idSkis, costSkis}, {kDeck.x / 2, -0.9f, TuneSparks}, dress);
}

}  // namespace content::companions
