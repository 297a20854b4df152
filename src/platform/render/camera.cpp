/*
 * Finds the main camera through the runtime's RenderRegistry, which cameras join on creation and
 * leave on destruction, and converts between world, view and window coordinates. worldToScreen and
 * screenToWorld use the same field of view and aspect, so they undo each other for points in front
 * of the camera.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/render/render_registry.h"

namespace engine {

Camera* Camera::main() { return Runtime::hasCurrent() ? mainIn(Runtime::current()) : nullptr; }

Camera* Camera::mainIn(Runtime& rt) {
    auto* registry = rt.findSystem<RenderRegistry>();
    if (!registry) return nullptr;
    for (Camera* c : registry->cameras.items())
        if (c && c->isMain && c->isActive()) return c;
    return nullptr;
}

void Camera::onCreate() { runtime().system<RenderRegistry>().cameras.add(this); }

void Camera::onDestroy() {
    if (auto* r = runtime().findSystem<RenderRegistry>()) r->cameras.remove(this);
}

Mat4 Camera::view() const {
    if (!object()) return {};
    // Unit scale keeps the object's own scale out of the view and the matrix rigid, as
    // inverseRigid needs.
    return Mat4::trs(object()->position(), object()->rotation(), Vec3::one()).inverseRigid();
}

Mat4 Camera::projection(float aspect) const {
    Mat4 flipZ;
    flipZ.at(2, 2) = -1;
    return Mat4::perspective(fieldOfView, aspect > 0 ? aspect : 1, nearClip, farClip) * flipZ;
}

Vec3 Camera::worldToScreen(Vec3 world, Vec2 screen) const {
    Vec3 v = toView(world);
    // Stops before dividing by a zero or negative depth; callers must check z, as x and y mean
    // nothing here.
    if (v.z <= 1e-6f) return {0, 0, v.z};
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // With a 90 degree view t is 1; on a 200 by 100 screen, view point (2, 0, 2) gives ndcX 0.5
    // and lands on pixel (150, 50).
    float ndcX = v.x / (v.z * t * aspect), ndcY = v.y / (v.z * t);
    return {(ndcX * 0.5f + 0.5f) * screen.x, (ndcY * 0.5f + 0.5f) * screen.y, v.z};
}

Vec3 Camera::screenToWorld(Vec3 s, Vec2 screen) const {
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    float ndcX = screen.x > 0 ? s.x / screen.x * 2 - 1 : 0;
    float ndcY = screen.y > 0 ? s.y / screen.y * 2 - 1 : 0;
    Vec3 v{ndcX * t * aspect * s.z, ndcY * t * s.z, s.z};
    return object() ? object()->position() + object()->rotation() * v : v;
}

Ray Camera::screenRay(Vec2 pixel, Vec2 screen) const {
    Vec3 origin = object() ? object()->position() : Vec3{};
    Vec3 far = screenToWorld({pixel.x, pixel.y, 1}, screen);
    return {origin, (far - origin).normalized()};
}

}  // namespace engine
