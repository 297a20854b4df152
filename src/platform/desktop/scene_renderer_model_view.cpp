/*
 * Draws the meshes found under a model view's object straight into that view's rectangle on the
 * screen, with a camera and light of its own. drawModelView empties viewOpaque_ and
 * viewTransparent_, and collectViewParts refills them by walking the object's children. The opaque
 * parts are then drawn with depth writes, and the transparent ones are blended over them. The
 * depth clear and the draws stay inside the rectangle through the scissor test.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_model_view.h"
#include "platform/ui/ui_rect.h"

namespace engine {

using namespace gl;

namespace {

Vec3 Scaled(Vec3 c, float k) { return {c.x * k, c.y * k, c.z * k}; }
Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// Canvas-unit view space (viewer `distance` in front of the rect's centre) → clip space, so that the
// plane of the rect maps each canvas unit to `pixelScale` pixels around `centre`.
Mat4 ViewProjection(Vec2 centre, float pixelScale, float distance, Vec2 viewport) {
    // Depths from 0.2 to 3 times the distance are kept: at distance 100 that is 20 to 300, so a
    // part standing more than 80 units out of the rect towards the viewer is cut off.
    const float nearZ = distance * 0.2f, farZ = distance * 3;
    Mat4 p;
    // Row 3 makes w equal to view z, so at z = distance the distance cancels. With a viewport 800
    // wide, a centre at 200 and pixelScale 2, x = 10 lands on pixel 200 + 2 * 10 = 220.
    p.at(0, 0) = 2 * pixelScale * distance / viewport.x;
    // This term is multiplied by z and then divided by it again, so the vanishing point stays at
    // the centre at any depth.
    p.at(0, 2) = 2 * centre.x / viewport.x - 1;
    p.at(1, 1) = 2 * pixelScale * distance / viewport.y;
    p.at(1, 2) = 2 * centre.y / viewport.y - 1;
    p.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
    p.at(2, 3) = -2 * farZ * nearZ / (farZ - nearZ);
    p.at(3, 2) = 1;
    p.at(3, 3) = 0;
    return p;
}

}  // namespace

// Skipping a child drops its whole subtree. Matrices are relative to the holder, whose own
// transform and components are left out. The lists hold plain renderer pointers, so they must be
// refilled before each use.
void SceneRenderer::collectViewParts(const SceneObject& parent, const Mat4& toHolder, Vec3 scale) {
    for (const SceneObject* child : parent.children()) {
        if (!child->shownSelf() || child->destroyed() || child->get<UiRect>()) continue;
        const Mat4 m = toHolder * Mat4::trs(child->localPosition(), child->localRotation(), child->localScale());
        const Vec3 ls = child->localScale();
        // The scale is carried beside the matrix because drawPart needs it per axis.
        const Vec3 s{scale.x * ls.x, scale.y * ls.y, scale.z * ls.z};
        for (const auto& comp : child->components()) {
            const auto* r = dynamic_cast<const MeshRenderer*>(comp.get());
            if (!r || !r->enabled() || !r->mesh || !r->material || r->mesh->positions.empty()) continue;
            (r->material->transparent() ? viewTransparent_ : viewOpaque_).push_back({r, m, s});
        }
        // Runs for children without a mesh too, so plain grouping objects still pass their
        // transform on.
        collectViewParts(*child, m, s);
    }
}

void SceneRenderer::drawModelView(const UiDrawItem& item, Vec2 viewport) {
    const UiModelView* view = item.model;
    SceneObject* holder = view ? view->object() : nullptr;
    if (!holder) return;
    viewOpaque_.clear();
    viewTransparent_.clear();
    collectViewParts(*holder, Mat4{}, Vec3::one());
    if (viewOpaque_.empty() && viewTransparent_.empty()) return;

    // Drawn only inside the rect (and the scroll view's clip around it).
    Vec2 lo = item.corners[0], hi = item.corners[0];
    // Gives the upright bounds of the corners, which also holds for a rotated rect.
    for (Vec2 c : item.corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    UiRectF area{lo, hi - lo};
    if (item.clipped) area = area.intersect(item.clipRect);
    // Leaves before any GL state is touched, and keeps an empty or negative size from reaching
    // Scissor.
    if (area.size.x <= 0 || area.size.y <= 0) return;
    // Taken from the whole rect rather than the clipped area, so a view scrolled half out of sight
    // keeps its model in place.
    const Vec2 centre = (item.corners[0] + item.corners[2]) * 0.5f;

    // The viewport covers the whole target, since the projection itself moves the model to the
    // rect.
    Viewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    Enable(SCISSOR_TEST);
    Scissor(static_cast<GLint>(std::floor(area.min.x)), static_cast<GLint>(std::floor(area.min.y)),
            static_cast<GLsizei>(std::ceil(area.size.x)), static_cast<GLsizei>(std::ceil(area.size.y)));
    // glClear obeys both the depth mask and the scissor box, so writes must be on and the scissor
    // set before the clear.
    DepthMask(1);
    Clear(DEPTH_BUFFER_BIT);

    // The view's own camera and light, on both programs: a part with a textured material uses the other.
    for (WorldProgram* program : {&sunLit_.textured, &sunLit_.plain}) {
        ShaderProgram& p = program->gl;
        p.use();
        // Puts the holder's origin at z = viewerDistance, on the plane of the rect.
        p.set("uView", Mat4::trs({0, 0, view->viewerDistance}, Quat{}, Vec3::one()));
        p.set("uProjection", ViewProjection(centre, item.pixelScale, view->viewerDistance, viewport));
        p.set("uBend", Color{0, 0, 0, 0});
        p.set("uBendOn", 0.0f);
        p.set("uTexture", 0);
        p.set("uLightDir", view->lightDirection.normalized());
        ++stats_.programChanges;
    }
    // The loop above ends with the plain program in use, so current_ has to name that one.
    current_ = &sunLit_.plain;
    FrontFace(CW);
    CullFace(BACK);
    Enable(DEPTH_TEST);
    DepthFunc(LEQUAL);

    const auto& settings = holder->runtime().system<RenderSettings>();
    auto drawPart = [&](const ViewPart& part) {
        WorldProgram& u = useMaterial(sunLit_, *part.renderer->material, settings);
        ShaderProgram& p = u.gl;
        p.set(u.fogOn, 0.0f);
        // A part whose layer bit is in dimLayers gets both light colours scaled: with dimFactor
        // 0.5, an ambient of 0.4 becomes 0.2.
        const bool dim = (view->dimLayers & layers::bit(part.renderer->object()->layer())) != 0;
        const float k = dim ? view->dimFactor : 1.0f;
        p.set("uAmbient", Scaled(Rgb(view->ambientColor), k));
        p.set("uLightColor", Scaled(Rgb(view->lightColor), k));
        // A scale of 2 or -2 gives 0.25, while an axis flattened to zero gives 0 instead of a
        // division by zero.
        auto inv = [](float v) { return std::fabs(v) > 1e-12f ? 1.0f / (v * v) : 0.0f; };
        p.set(u.invScaleSq, Vec3{inv(part.scale.x), inv(part.scale.y), inv(part.scale.z)});
        p.set(u.model, part.model);
        const auto& gpu = meshes_.get(part.renderer->mesh);
        if (gpu.indexCount == 0) return;
        BindVertexArray(gpu.vao);
        DrawElements(TRIANGLES, gpu.indexCount, UNSIGNED_INT, nullptr);
        stats_.countDraw(static_cast<std::size_t>(gpu.indexCount));
    };
    Disable(BLEND);
    // Opaque parts go first so that their depth hides transparent parts behind them.
    for (const ViewPart& part : viewOpaque_) drawPart(part);
    Enable(BLEND);
    // Alpha uses ONE as its source factor so an opaque target stays opaque: 0.5 + 1 * 0.5 = 1.
    BlendFuncSeparate(SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA);
    // Transparent parts are tested against depth but don't write it, so they can't hide one
    // another. They are drawn in tree order, not sorted by distance.
    DepthMask(0);
    for (const ViewPart& part : viewTransparent_) drawPart(part);
    // Must be back on, or a later depth clear would have no effect.
    DepthMask(1);
    Disable(DEPTH_TEST);
    Disable(SCISSOR_TEST);
    BindVertexArray(0);
}

}  // namespace engine
