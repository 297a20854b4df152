#pragma once
#include "platform/core/math.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size on each axis

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2; }
    bool contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool intersects(const Bounds& o) const {
        Vec3 d = center - o.center;
        Vec3 e = extents + o.extents;
        return std::abs(d.x) <= e.x && std::abs(d.y) <= e.y && std::abs(d.z) <= e.z;
    }
};

}  // namespace engine
