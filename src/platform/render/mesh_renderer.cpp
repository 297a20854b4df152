/*
 * Keeps a mesh renderer listed in the RenderRegistry between its creation and destruction, and
 * boxes its mesh in world space.
 */
#include "platform/render/mesh_renderer.h"

#include <limits>

#include "platform/core/runtime.h"
#include "platform/render/render_registry.h"

namespace engine {

void MeshRenderer::onCreate() { runtime().system<RenderRegistry>().renderers.add(this); }

void MeshRenderer::onDestroy() {
    // The registry may already be gone at this point, in which case there is no list to leave.
    if (auto* r = runtime().findSystem<RenderRegistry>()) r->renderers.remove(this);
}

MeshBounds MeshRenderer::worldBounds() const {
    if (!mesh || !object()) return {};
    return worldBounds(object()->worldMatrix());
}

MeshBounds MeshRenderer::worldBounds(const Mat4& world) const {
    if (!mesh) return {};
    const MeshBounds& b = mesh->bounds();
    constexpr float big = std::numeric_limits<float>::max();
    Vec3 lo{big, big, big}, hi{-big, -big, -big};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose max or min on x, y and z: i = 5 is (max.x, min.y, max.z).
        Vec3 c{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z};
        Vec3 p = world.transformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {lo, hi};
}

}  // namespace engine
