#include "platform/render/view_frustum.h"

#include <cmath>
#include <limits>

#include "platform/render/render_settings.h"

namespace engine {

ViewFrustum ViewFrustum::of(float fovY, float aspect, float nearZ, float farZ) {
    float t = std::tan(fovY * kDegToRad * 0.5f);
    return {t * (aspect > 0 ? aspect : 1), t, nearZ, farZ};
}

bool ViewFrustum::intersects(const MeshBounds& b) const {
    if (b.max.z < nearZ || b.min.z > farZ) return false;
    // Each side plane passes through the eye; the box is outside when even its most favourable corner
    // is beyond the plane. The favourable z is the far one, where the pyramid is widest.
    const float z = b.max.z;
    if (b.min.x > z * tanHalfX) return false;
    if (b.max.x < -z * tanHalfX) return false;
    if (b.min.y > z * tanHalfY) return false;
    if (b.max.y < -z * tanHalfY) return false;
    return true;
}

MeshBounds toViewBox(const MeshBounds& w, const Mat4& view) {
    constexpr float big = std::numeric_limits<float>::max();
    Vec3 lo{big, big, big}, hi{-big, -big, -big};
    for (int i = 0; i < 8; ++i) {
        Vec3 c{(i & 1) ? w.max.x : w.min.x, (i & 2) ? w.max.y : w.min.y, (i & 4) ? w.max.z : w.min.z};
        Vec3 p = view.transformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {lo, hi};
}

MeshBounds bentViewBox(const MeshBounds& b, const RenderSettings& s) {
    // The shift grows monotonically with depth, so its extremes over the box are at its two depths.
    Vec2 a = s.bendShiftAt(b.min.z), c = s.bendShiftAt(b.max.z);
    MeshBounds out = b;
    out.min.x += std::min(a.x, c.x);
    out.max.x += std::max(a.x, c.x);
    out.min.y += std::min(a.y, c.y);
    out.max.y += std::max(a.y, c.y);
    return out;
}

}  // namespace engine
