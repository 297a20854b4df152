#pragma once
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace engine {

class Runtime;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

// A perspective view from its object along the object's forward axis (+z), y up.
// View space keeps the game's axes: x right, y up, z = distance in front of the camera. OpenGL looks
// down −z, so projection() flips z on the way to clip space; without that the picture is mirrored.
class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60;   // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    bool isMain = true;       // the camera the scene is shown through
    LayerMask cullingMask = kAllLayers;

    // The first active camera marked isMain in the current runtime; null when there is none.
    static Camera* main();
    static Camera* mainIn(Runtime& rt);

    Mat4 view() const;                       // world → view space
    Mat4 projection(float aspect) const;     // view space → OpenGL clip space
    Vec3 toView(Vec3 world) const { return view().transformPoint(world); }

    // World point → window pixels (origin bottom left) with z = view depth; depth ≤ 0 is behind.
    Vec3 worldToScreen(Vec3 world, Vec2 screen) const;
    // Window pixels and a view depth → world point.
    Vec3 screenToWorld(Vec3 screenPointAndDepth, Vec2 screen) const;
    // Ray from the camera through a window pixel.
    Ray screenRay(Vec2 pixel, Vec2 screen) const;

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace engine
