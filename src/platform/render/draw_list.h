#pragma once
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Camera;
class MeshRenderer;
class RenderRegistry;
class RenderSettings;

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    Mat4 world;
    float depth = 0;  // view depth of the bounds' centre
    bool coarse = false;  // the mesh's coarse twin is drawn: too small on screen for the difference
};

// What one camera sees this frame, in drawing order: opaque renderers (near to far, so depth testing
// rejects hidden pixels early), then transparent ones far to near so blending composes correctly.
struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::size_t culled = 0;
};

// Collects the active renderers on the camera's layers that have a mesh and a material and that the
// view (allowing for the bend of bendable ones) can reach, on a screen of `viewport` pixels.
// Headless: no GPU involved.
void buildDrawList(RenderRegistry& registry, const Camera& camera, const RenderSettings& settings,
                   Vec2 viewport, DrawList& out);

}  // namespace engine
