/*
 * Draws a frame of the 3D world with OpenGL in two stages. prepare() builds the culled, ordered
 * draw list without touching GL; render() then clears, gathers lights, picks the program pair for
 * them, and draws opaque items, transparent items and particles in that order. Values shared by a
 * frame are set once per program, while useMaterial() and draw() set those that differ per item.
 * current_ mirrors the program GL has bound, so code that binds one directly must update it as
 * well. init() has to succeed before any drawing.
 */
#include "platform/desktop/scene_renderer.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/desktop/gl/shaders.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"

namespace engine {

using namespace gl;

bool SceneRenderer::WorldProgram::build(const std::string& header, std::string& error) {
    if (!gl.build(header, shaders::kWorldVertex, shaders::kWorldFragment)) {
        error = gl.error();
        return false;
    }
    color = gl.slot("uColor");
    emission = gl.slot("uEmission");
    unlit = gl.slot("uUnlit");
    twoSided = gl.slot("uTwoSided");
    fogOn = gl.slot("uFogOn");
    uvOffset = gl.slot("uUvOffset");
    invScaleSq = gl.slot("uInvScaleSq");
    model = gl.slot("uModel");
    bendOn = gl.slot("uBendOn");
    return true;
}

bool SceneRenderer::WorldPrograms::build(const std::string& header, std::string& error) {
    if (!plain.build(header, error)) return false;
    // Both variants come from the same shader source; the extra define in front switches texturing
    // on.
    return textured.build(header + shaders::kTexturedDefine, error);
}

bool SceneRenderer::init(const char* header, std::string& error) {
    if (!sunLit_.build(header, error) || !pointLit_.build(std::string(header) + shaders::kPointLightsDefine, error) ||
        !particleProgram_.build(std::string(header) + shaders::kTexturedDefine + shaders::kSoftDotDefine, error)) {
        error = "world shader: " + error;
        return false;
    }
    // Particles are unlit, unscaled and placed in world space: only the fog switch changes per frame.
    const WorldProgram& dots = particleProgram_;
    // Uniform values stay with their program when another is bound, so setting these once is
    // enough.
    dots.gl.use();
    dots.gl.set(dots.color, Color::white());
    dots.gl.set(dots.emission, Vec3{});
    dots.gl.set(dots.unlit, 1.0f);
    dots.gl.set(dots.twoSided, 0.0f);
    dots.gl.set(dots.uvOffset, Vec2{});
    dots.gl.set(dots.invScaleSq, Vec3::one());
    dots.gl.set(dots.model, Mat4{});
    dots.gl.set(dots.bendOn, 1.0f);
    return true;
}

// A material without a valid image gets the shared white texture; otherwise the lambda supplies
// the upload for the cache.
GLuint SceneRenderer::materialTexture(const Material& m) {
    const auto& image = m.texture();
    if (!image || !image->isValid()) return textures_.white();
    return textures_.get(image, true, [&image] {
        // Images keep their top row first; GL wants the bottom row first for uv (0, 0) at the bottom.
        const int w = image->width, h = image->height;
        // For a three-row image, rows 0, 1, 2 land in 2, 1, 0. The buffer may go after the upload,
        // since GL copies the pixels during the call.
        std::vector<std::uint8_t> flipped(image->pixels.size());
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::copy_n(&image->pixels[static_cast<std::size_t>(h - 1 - y) * row], row, &flipped[static_cast<std::size_t>(y) * row]);
        TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), w, h, 0, RGBA, UNSIGNED_BYTE, flipped.data());
    });
}

// Takes the first active directional light as the sun and the first kMaxPointLights active point
// lights, in registry order rather than by distance; further ones are ignored. Without a registry
// the defaults stand: no point lights and a black sun.
SceneRenderer::FrameLights SceneRenderer::gatherLights(Runtime& rt) {
    FrameLights lights;
    auto* registry = rt.findSystem<RenderRegistry>();
    if (!registry) return lights;
    bool haveSun = false;
    registry->lights.forEach([&](Light& l) {
        if (!l.isActive()) return;
        Vec3 c = Vec3{l.color.r, l.color.g, l.color.b} * l.intensity;
        if (l.type == Light::Type::directional && !haveSun) {
            haveSun = true;
            lights.sunDirection = l.direction();
            lights.sunColor = c;
        } else if (l.type == Light::Type::point && lights.points < shaders::kMaxPointLights) {
            Vec3 p = l.object()->position();
            // Color serves as a plain four-float vector here: position in the first three, range
            // in the last.
            lights.pointPosRange[lights.points] = Color{p.x, p.y, p.z, l.range};
            lights.pointColor[lights.points] = c;
            ++lights.points;
        }
    });
    return lights;
}

void SceneRenderer::setFrameUniforms(WorldProgram& program, const FrameLights& lights, const Camera& camera,
                                     const RenderSettings& s, float aspect) {
    ShaderProgram& p = program.gl;
    p.use();
    p.set("uView", camera.view());
    p.set("uProjection", camera.projection(aspect));
    p.set("uBend", Color{s.bendX, s.bendY, s.bendOffsetX, s.bendOffsetY});
    p.set("uAmbient", Vec3{s.ambientColor.r, s.ambientColor.g, s.ambientColor.b});
    p.set("uFogColor", Vec3{s.fogColor.r, s.fogColor.g, s.fogColor.b});
    p.set("uFogRange", Vec2{s.fogStart, s.fogEnd});
    // Texture unit 0, the one useMaterial() binds to.
    p.set("uTexture", 0);
    p.set("uLightDir", lights.sunDirection);
    p.set("uLightColor", lights.sunColor);
    // Sun-only and particle programs are built without the point light define, so they have
    // nothing to receive below.
    if (lights.points == 0) return;
    for (int i = 0; i < lights.points; ++i) {
        const std::string n = std::to_string(i);
        p.set(("uPointPos[" + n + "]").c_str(), lights.pointPosRange[i]);
        p.set(("uPointColor[" + n + "]").c_str(), lights.pointColor[i]);
    }
    p.set("uPointCount", lights.points);
}

// Binds a program only when it differs from the current one, and counts just those real switches.
SceneRenderer::WorldProgram& SceneRenderer::use(WorldProgram& program) {
    if (current_ != &program) {
        program.gl.use();
        current_ = &program;
        ++stats_.programChanges;
    }
    return program;
}

// A program keeps the values of the previous material, so each one is set again, including those
// that are off. Culling is set both ways for the same reason.
SceneRenderer::WorldProgram& SceneRenderer::useMaterial(WorldPrograms& programs, const Material& m,
                                                        const RenderSettings& s) {
    const auto& image = m.texture();
    const bool textured = image && image->isValid();
    WorldProgram& u = use(textured ? programs.textured : programs.plain);
    const ShaderProgram& program = u.gl;
    program.set(u.color, m.color());
    Color e = m.emission();
    program.set(u.emission, Vec3{e.r, e.g, e.b});
    program.set(u.unlit, m.unlit() ? 1.0f : 0.0f);
    program.set(u.twoSided, m.doubleSided() ? 1.0f : 0.0f);
    program.set(u.fogOn, s.fog && m.fogged() ? 1.0f : 0.0f);
    if (textured) {
        // A turning sky: "_Rotation" degrees move the texture round once per 360.
        program.set(u.uvOffset, Vec2{m.getFloat("_Rotation") / 360.0f, 0});
        // The offset above is in texture widths: a rotation of 90 degrees gives 0.25.
        ActiveTexture(TEXTURE0);
        BindTexture(TEXTURE_2D, materialTexture(m));
        ++stats_.textureBinds;
    }
    if (m.doubleSided())
        Disable(CULL_FACE);
    else
        Enable(CULL_FACE);
    return u;
}

void SceneRenderer::draw(const DrawItem& item, const RenderSettings& s) {
    const MeshRenderer& r = *item.renderer;
    const WorldProgram& u = useMaterial(*lit_, *r.material, s);
    const ShaderProgram& program = u.gl;
    Vec3 sc = r.object()->worldScale();
    // Per axis, a scale of 2 gives 0.25, and an axis flattened to 0 gives 0 instead of dividing by
    // zero.
    auto inv = [](float v) { return std::fabs(v) > 1e-12f ? 1.0f / (v * v) : 0.0f; };
    program.set(u.invScaleSq, Vec3{inv(sc.x), inv(sc.y), inv(sc.z)});
    program.set(u.model, item.world);
    program.set(u.bendOn, r.bendable ? 1.0f : 0.0f);
    // The draw list has already chosen between the full mesh and its coarse version.
    const auto& gpu = item.coarse ? meshes_.get(r.mesh->coarse) : meshes_.get(r.mesh);
    if (gpu.indexCount == 0) return;
    BindVertexArray(gpu.vao);
    // The null pointer is offset 0 into the index buffer that the vertex array remembers.
    DrawElements(TRIANGLES, gpu.indexCount, UNSIGNED_INT, nullptr);
    stats_.countDraw(static_cast<std::size_t>(gpu.indexCount));
}

// Turns the particles of all visible emitters into world-space quads in one batch and draws them
// together. It relies on the blending and the disabled depth writes that render() sets up
// beforehand.
void SceneRenderer::drawParticles(Runtime& rt, const Camera& camera, const RenderSettings& s, float aspect) {
    auto* system = rt.findSystem<ParticleSystem>();
    if (!system) return;
    particles_.clear();
    const Quat q = camera.object()->rotation();
    const Vec3 right = q * Vec3::right(), up = q * Vec3::up(), back = q * Vec3{0, 0, -1};
    const Vec3 eye = camera.object()->position();
    for (ParticleEmitter* e : system->emitters()) {
        if (!e || !e->isActive() || e->count() == 0) continue;
        // Emitters are not in the draw list, so the camera's layer mask is applied here.
        if ((camera.cullingMask & layers::bit(e->object()->layer())) == 0) continue;
        for (std::size_t i = 0; i < e->count(); ++i) {
            const Vec3 p = e->positions()[i];
            const float h = e->sizes()[i] * 0.5f;
            // Half the size along the camera's own right and up axes, so the quad faces the
            // screen.
            Vec3 across = right * h, along = up * h;
            if (e->stretch > 0) {
                // A streak: long along the motion, the particle's size across it, turned to the eye.
                const Vec3 v = e->velocities()[i];
                // Perpendicular to both the motion and the line to the eye, which turns the
                // strip's flat side to the viewer.
                const Vec3 side = cross(v, eye - p);
                const float sideLength = side.length();
                // A particle at rest or flying straight at the eye has no usable side direction
                // and keeps the plain quad.
                if (sideLength > 1e-6f) {
                    across = side * (h / sideLength);
                    // Half the streak's length: speed 10, stretch 0.1 and size 0.2 give 0.5 + 0.1
                    // = 0.6, so a streak 1.2 long and 0.2 wide.
                    along = v * (0.5f * e->stretch) + v.normalized() * h;
                }
            }
            const Vec3 corners[4] = {p - across - along, p + across - along, p + across + along, p - across + along};
            particles_.add(corners, back, e->colors()[i]);
        }
    }
    if (particles_.quads() == 0) return;
    // Unlit: no lights to pass.
    setFrameUniforms(particleProgram_, FrameLights{}, camera, s, aspect);
    // setFrameUniforms() bound the program directly, so the record and the count are brought up to
    // date by hand.
    current_ = &particleProgram_;
    ++stats_.programChanges;
    particleProgram_.gl.set(particleProgram_.fogOn, s.fog ? 1.0f : 0.0f);
    Disable(CULL_FACE);
    stats_.countDraw(static_cast<std::size_t>(particles_.draw()));
}

void SceneRenderer::clear(Runtime& rt, Vec2 viewport) {
    // render() begins with this call, so the counts start afresh with each frame.
    stats_ = {};
    if (++frames_ % 120 == 0) meshes_.sweep();
    Viewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    // The depth mask also governs clearing: with writes off, the old depth values would survive
    // Clear().
    DepthMask(1);
    Camera* camera = Camera::mainIn(rt);
    Color c = camera ? camera->clearColor : Color::black();
    ClearColor(c.r, c.g, c.b, 1);
    Clear(COLOR_BUFFER_BIT | DEPTH_BUFFER_BIT);
}

void SceneRenderer::prepare(Runtime& rt, Vec2 viewport) {
    // Without a camera list_ keeps its old contents, but the null pointer here stops render() from
    // drawing them.
    listCamera_ = Camera::mainIn(rt);
    if (!listCamera_) return;
    buildDrawList(rt.system<RenderRegistry>(), *listCamera_, rt.system<RenderSettings>(), viewport, list_);
}

void SceneRenderer::render(Runtime& rt, Vec2 viewport) {
    clear(rt, viewport);
    Camera* camera = Camera::mainIn(rt);
    // A list culled and sorted for another camera would not fit this view, so the frame is then
    // only cleared.
    if (!camera || camera != listCamera_) return;

    auto& settings = rt.system<RenderSettings>();
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;

    const FrameLights lights = gatherLights(rt);
    lit_ = lights.points > 0 ? &pointLit_ : &sunLit_;
    // Both programs need the frame's values, since materials of either kind may follow. Plain goes
    // last and so stays bound, which is what current_ records next.
    setFrameUniforms(lit_->textured, lights, *camera, settings, aspect);
    setFrameUniforms(lit_->plain, lights, *camera, settings, aspect);
    current_ = &lit_->plain;
    stats_.programChanges += 2;
    // Meshes face outwards by the right-hand rule in the game's left-handed axes, which the z flip of
    // the projection turns into clockwise on screen.
    FrontFace(CW);
    CullFace(BACK);
    Enable(DEPTH_TEST);
    DepthFunc(LEQUAL);
    Disable(BLEND);
    for (const auto& item : list_.opaque) draw(item, settings);

    Enable(BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where SRC_ALPHA for both would give 0.75.
    BlendFuncSeparate(SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so they cannot cut
    // away what is drawn after them.
    DepthMask(0);
    for (const auto& item : list_.transparent) draw(item, settings);
    drawParticles(rt, *camera, settings, aspect);
    DepthMask(1);
    // Unbinding keeps later buffer bindings from changing the last mesh's vertex array.
    BindVertexArray(0);
}

}  // namespace engine
