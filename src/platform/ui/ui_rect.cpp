/*
 * Turns anchors, margins and object transforms into frames that map a rect's own space to canvas
 * units. A frame is resolved recursively from the canvas root down and nothing is cached, so each
 * query sees the current fields but costs a walk up the parents. Pixel queries work in canvas
 * units and apply the canvas scale, or 1 without a canvas.
 */
#include "platform/ui/ui_rect.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_canvas.h"

namespace engine {

namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Only the top-most object is examined, so a UiCanvas further down is not found.
UiCanvas* rootCanvas(const SceneObject& obj) {
    const SceneObject* top = &obj;
    while (top->parent()) top = top->parent();
    return top->get<UiCanvas>();
}

// The frame a rect is placed in: its nearest UiRect ancestor's, or the canvas root's.
UiFrame parentFrameOf(const SceneObject& obj) {
    for (SceneObject* p = obj.parent(); p; p = p->parent()) {
        // The canvas test comes first so that a root carrying both components uses the canvas
        // size. Ancestors without a UiRect are passed over, and their transforms do not
        // contribute.
        if (!p->parent())
            if (auto* c = p->get<UiCanvas>()) return UiRect::canvasFrame(*c);
        if (auto* r = p->get<UiRect>()) return r->frame();
    }
    return {};
}

}  // namespace

void UiRect::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

UiFrame UiRect::canvasFrame(const UiCanvas& canvas) {
    UiFrame f;
    f.local = {{0, 0}, canvas.canvasSize()};
    return f;
}

UiFrame UiRect::resolve(const UiFrame& parent) const {
    const UiRectF& p = parent.local;
    Vec2 aMin = p.min + mul(p.size, anchorMin);
    Vec2 aMax = p.min + mul(p.size, anchorMax);
    // In a parent spanning -100 to 100, anchors 0 and 1 with sizeDelta -20 give a box of 200 and a
    // size of 180.
    Vec2 box = aMax - aMin;
    Vec2 size = box + sizeDelta;

    Vec2 offset;
    UiAffine local;
    if (SceneObject* obj = object()) {
        Vec3 lp = obj->localPosition();
        offset = {lp.x, lp.y};
        Quat q = obj->localRotation();
        Vec3 s = obj->localScale();
        Vec3 ax = q * Vec3{s.x, 0, 0};
        Vec3 ay = q * Vec3{0, s.y, 0};
        // The columns are the images of the scaled x and y axes after rotation; their z parts are
        // dropped.
        local.a = ax.x;
        local.b = ax.y;
        local.c = ay.x;
        local.d = ay.y;
    }
    local.t = aMin + mul(box, pivot) + anchoredPosition + offset;

    UiFrame f;
    f.toCanvas = parent.toCanvas * local;
    // The pivot is the origin of local space, which is why scale and rotation turn about it.
    f.local = {mul(size, pivot) * -1.0f, size};
    return f;
}

UiFrame UiRect::frame() const {
    SceneObject* obj = object();
    if (!obj) return resolve({});
    if (!obj->parent())
        if (auto* c = obj->get<UiCanvas>()) return canvasFrame(*c);
    return resolve(parentFrameOf(*obj));
}

void UiRect::setSize(Vec2 size) {
    UiFrame parent = object() ? parentFrameOf(*object()) : UiFrame{};
    Vec2 box = mul(parent.local.size, anchorMax - anchorMin);
    // Inverts the size formula in resolve: a stretched rect in a parent 200 wide asked for 150
    // gets -50.
    sizeDelta = size - box;
}

UiCanvas* UiRect::canvas() const { return object() ? rootCanvas(*object()) : nullptr; }

UiRect* UiRect::parentRect() const {
    if (!object()) return nullptr;
    for (SceneObject* p = object()->parent(); p; p = p->parent())
        if (auto* r = p->get<UiRect>()) return r;
    return nullptr;
}

std::array<Vec2, 4> UiRect::pixelCorners() const {
    auto corners = canvasCorners();
    float s = canvas() ? canvas()->scaleFactor() : 1.0f;
    for (Vec2& c : corners) c = c * s;
    return corners;
}

UiRectF UiRect::rectInPixels() const {
    UiRectF r = rectInCanvas();
    float s = canvas() ? canvas()->scaleFactor() : 1.0f;
    return {r.min * s, r.size * s};
}

bool UiRect::containsPixel(Vec2 pixel) const {
    float s = canvas() ? canvas()->scaleFactor() : 1.0f;
    return frame().containsCanvasPoint(pixel / s);
}

}  // namespace engine
