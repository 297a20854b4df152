/*
 * Turns the registered renderers into one camera's sorted draw lists. Each renderer passes cheap
 * checks first, then its bounds are taken to view space, used to choose the coarse mesh, bent if
 * needed and tested against the frustum. Survivors go to the opaque or transparent list by
 * material, and both lists are sorted once all are collected.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/view_frustum.h"

namespace engine {

void buildDrawList(RenderRegistry& registry, const Camera& camera, const RenderSettings& settings, Vec2 viewport,
                   DrawList& out) {
    out.opaque.clear();
    out.transparent.clear();
    out.culled = 0;
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
    // Pixels spanned by one unit at depth one.
    const float focal = viewport.y * 0.5f / std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    const Mat4 view = camera.view();
    const ViewFrustum frustum = ViewFrustum::of(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    registry.renderers.forEach([&](MeshRenderer& r) {
        // Renderers dropped here or by the layer mask are not added to the culled count.
        if (!r.isActive() || !r.mesh || !r.material || r.mesh->positions.empty()) return;
        if ((camera.cullingMask & layers::bit(r.object()->layer())) == 0) return;
        const Mat4 world = r.object()->worldMatrix();
        MeshBounds box = toViewBox(r.worldBounds(world), view);
        bool coarse = false;
        if (r.mesh->coarse) {
            // The mesh's largest side as placed, seen from its nearest depth; boxes around a turned
            // part would make a round one look larger than it is.
            const Vec3 s = r.object()->worldScale();
            const float largest = r.mesh->bounds().largestSide() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
            // Clamping to the near plane keeps the division below positive when the camera is
            // close to or inside the mesh.
            const float depth = std::max(box.center().z - 0.5f * largest, camera.nearClip);
            // At focal 935, a side of 2 whose centre is 21 away has depth 20 and spans about 93
            // pixels, so a limit of 100 picks the coarse mesh.
            coarse = largest / depth * focal < r.mesh->coarseBelowPixels;
        }
        // Must come before the frustum test, or a part that the bend brings into view would be
        // culled by its straight box.
        if (r.bendable) box = bentViewBox(box, settings);
        if (!frustum.intersects(box)) {
            ++out.culled;
            return;
        }
        DrawItem item{&r, world, box.center().z, coarse};
        (r.material->transparent() ? out.transparent : out.opaque).push_back(item);
    });
    // Stable sorting keeps items of equal depth in the order they were collected, so they do not
    // swap places between frames.
    std::stable_sort(out.opaque.begin(), out.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

}  // namespace engine
