#include "content/world/hazard_look.h"

#include <cstdio>
#include <map>
#include <string>

#include "content/world/street_kit.h"
#include "content/world/street_palette.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/mesh_tiling.h"
#include "world/change_light_fence.h"

namespace content::street {

namespace {
const engine::Color kRed{0.9f, 0.1f, 0.12f, 1};
const engine::Color kWhite{0.96f, 0.96f, 0.96f, 1};
}  // namespace

engine::MeshPtr WarningBox(engine::Vec3 size, int bands, bool alongY) {
    static std::map<std::string, engine::MeshPtr> cache;
    char key[96];
    std::snprintf(key, sizeof key, "warning:%.3f:%.3f:%.3f:%d:%d", size.x, size.y, size.z, bands, alongY ? 1 : 0);
    auto& slot = cache[key];
    if (slot) return slot;
    bands = bands < 1 ? 1 : bands;
    auto mesh = std::make_shared<engine::Mesh>();
    const float length = alongY ? size.y : size.x;
    const float band = length / static_cast<float>(bands);
    namespace shapes = engine::shapes;
    for (int i = 0; i < bands; ++i) {
        engine::Vec3 piece = alongY ? engine::Vec3(size.x, band, size.z) : engine::Vec3(band, size.y, size.z);
        float at = -0.5f * length + (static_cast<float>(i) + 0.5f) * band;
        engine::Vec3 offset = alongY ? engine::Vec3(0, at, 0) : engine::Vec3(at, 0, 0);
        // Only the outside a run camera can see (from the near side and above): no faces between
        // bands, none at the back or underneath.
        const bool first = i == 0, last = i == bands - 1;
        const unsigned faces =
            shapes::kNearFace |
            (alongY ? shapes::kLeftFace | shapes::kRightFace | (last ? shapes::kTopFace : 0u)
                    : shapes::kTopFace | (first ? shapes::kLeftFace : 0u) | (last ? shapes::kRightFace : 0u));
        mesh->append(*shapes::boxFaces(piece, faces, i % 2 == 0 ? kRed : kWhite),
                     engine::Mat4::trs(offset, engine::Quat::identity(), engine::Vec3::one()));
    }
    mesh->changed();
    // Long pieces follow the world bend like every other street mesh.
    slot = size.z > engine::kBendTileLength ? engine::tiled(*mesh) : mesh;
    slot->name = key;
    return slot;
}

engine::MaterialPtr WarningMaterial() {
    static const engine::MaterialPtr m = [] {
        auto made = Lit("Warning", engine::Color(1, 1, 1));
        // A little glow keeps the bands bright in the night scene's dark.
        made->setEmission(engine::Color(0.12f, 0.1f, 0.1f, 1));
        return made;
    }();
    return m;
}

engine::SceneObject& AddWarningLamp(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec3 position) {
    static const auto on = Glowing("WarningLampOn", engine::Color(1, 0.62f, 0.05f));
    static const auto off = Lit("WarningLampOff", engine::Color(0.45f, 0.3f, 0.1f));
    // A coarse ball: it is small on screen, and there are many.
    static const engine::MeshPtr ball = engine::shapes::sphere(0.16f, 4, 6);
    engine::SceneObject& lamp = AddVisual(rt, parent, "WarningLamp", ball, on, position);
    lamp.addWith<ChangeLightFence>([&](ChangeLightFence& blink) {
        blink.lightRed = on;
        blink.lightGreen = off;
        blink.timeChange = {0.35f, 0.55f};
    });
    return lamp;
}

}  // namespace content::street
