#include "content/world/scenery_batch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace content::street {
namespace {

bool OnlyDrawsAndCollides(const engine::SceneObject& obj) {
    for (const auto& c : obj.components())
        if (!dynamic_cast<const engine::MeshRenderer*>(c.get()) && !dynamic_cast<const engine::Collider*>(c.get()))
            return false;
    return true;
}

bool Unscaled(engine::Vec3 s) {
    return std::fabs(s.x - 1) < 1e-6f && std::fabs(s.y - 1) < 1e-6f && std::fabs(s.z - 1) < 1e-6f;
}

struct Piece {
    engine::MeshRenderer* renderer;
    engine::Mat4 placement;  // in the group's space
};

// Pieces below `obj`, with their placement in the group's space; a hidden or scaled branch stays out.
void Collect(engine::SceneObject& obj, const engine::Mat4& placement, std::vector<Piece>& out) {
    if (!obj.shownSelf() || !Unscaled(obj.localScale())) return;
    if (OnlyDrawsAndCollides(obj))
        for (const auto& c : obj.components())
            if (auto* r = dynamic_cast<engine::MeshRenderer*>(c.get()))
                if (r->enabled() && r->mesh && r->material && !r->material->transparent()) out.push_back({r, placement});
    for (engine::SceneObject* child : obj.children())
        Collect(*child,
                placement * engine::Mat4::trs(child->localPosition(), child->localRotation(), engine::Vec3::one()),
                out);
}

// Appends `mesh` as the piece places it, its material's colour moved into the vertices.
void AppendPainted(engine::Mesh& into, const engine::Mesh& mesh, const Piece& p) {
    engine::Mesh painted = mesh;
    painted.fillDefaults();
    const engine::Color tint = p.renderer->material->color();
    for (engine::Color& c : painted.colors) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    into.append(painted, p.placement);
}

// The pieces' coarse twins (the fine mesh where a piece has none) merged the same way, with the
// threshold under which every twin in it would have been drawn had its piece been drawn alone: a
// piece's own side spans at most its share of the merged mesh's, seen from no nearer.
void AddCoarseTwin(engine::Mesh& merged, const std::vector<Piece>& same) {
    float below = 0;
    bool any = false;
    auto coarse = std::make_shared<engine::Mesh>();
    coarse->name = merged.name + "Coarse";
    const float whole = merged.bounds().largestSide();
    for (const Piece& p : same) {
        const engine::Mesh& fine = *p.renderer->mesh;
        AppendPainted(*coarse, fine.coarse ? *fine.coarse : fine, p);
        if (!fine.coarse) continue;
        const float share = fine.coarseBelowPixels * whole / std::max(fine.bounds().largestSide(), 1e-6f);
        below = any ? std::min(below, share) : share;
        any = true;
    }
    if (!any || coarse->triangleCount() >= merged.triangleCount()) return;
    merged.coarse = std::move(coarse);
    merged.coarseBelowPixels = below;
}

}  // namespace

void MergeScenery(engine::Runtime& rt, engine::SceneObject& group) {
    std::vector<Piece> pieces;
    Collect(group, engine::Mat4{}, pieces);
    // Pieces that differ only in their material's colour share a draw: the colour moves into the
    // vertices, which the shader multiplies by the material's anyway.
    using Key = std::tuple<bool, bool, bool, float, float, float, bool, int>;
    auto keyOf = [](const engine::MeshRenderer& r) {
        const engine::Material& m = *r.material;
        const engine::Color e = m.emission();
        return Key{m.unlit(), m.doubleSided(), m.fogged(), e.r, e.g, e.b, r.bendable, r.object()->layer()};
    };
    std::map<Key, std::vector<Piece>> byLook;
    for (const Piece& p : pieces)
        if (!p.renderer->material->texture()) byLook[keyOf(*p.renderer)].push_back(p);
    for (auto& [key, same] : byLook) {
        if (same.size() < 2) continue;
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = group.name() + "Scenery";
        for (const Piece& p : same) AppendPainted(*mesh, *p.renderer->mesh, p);
        mesh->changed();
        AddCoarseTwin(*mesh, same);
        const engine::Material& look = *same.front().renderer->material;
        auto material = std::make_shared<engine::Material>(group.name() + "Scenery");
        material->setUnlit(look.unlit());
        material->setDoubleSided(look.doubleSided());
        material->setFogged(look.fogged());
        material->setEmission(look.emission());
        engine::SceneObject& merged = rt.create(group.name() + "Scenery", &group);
        merged.setLayer(std::get<7>(key));
        auto& r = merged.add<engine::MeshRenderer>(mesh, material);
        r.bendable = std::get<6>(key);
        for (const Piece& p : same) p.renderer->setEnabled(false);
    }
}

}  // namespace content::street
