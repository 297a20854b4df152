#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl/frame_stats.h"
#include "platform/desktop/gl/gpu_mesh_cache.h"
#include "platform/desktop/gl/shader_program.h"
#include "platform/desktop/gl/shaders.h"
#include "platform/desktop/gl/stream_quads.h"
#include "platform/desktop/gl/texture_cache.h"
#include "platform/render/draw_list.h"

namespace engine {

class Runtime;
class Camera;
class Material;
class RenderSettings;
class SceneObject;
class MeshRenderer;
struct UiDrawItem;

// Draws the 3D scene through the main camera: opaque renderers, transparent ones far to near, then
// particles as camera-facing quads; and, called by the UI renderer in the UI's order, the 3D objects
// of a UiModelView (scene_renderer_model_view.cpp). Needs a current GL context.
class SceneRenderer {
public:
    explicit SceneRenderer(gl::TextureCache& textures) : textures_(textures) {}
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Compiles the shaders; false with a message when the driver refuses them.
    bool init(const char* shaderHeader, std::string& error);
    // Works out what the main camera sees (culling and drawing order), with no GL call, so a frame's
    // GL work starts with everything already decided.
    void prepare(Runtime& rt, Vec2 viewportPixels);
    // Clears to the main camera's colour (black without a camera) and draws what prepare() found.
    void render(Runtime& rt, Vec2 viewportPixels);
    // Only clears, as render() does: for frames where the UI hides the whole window.
    void clear(Runtime& rt, Vec2 viewportPixels);
    // Draws a UiModelView item's objects inside its rect (and its clip), over what is drawn already.
    void drawModelView(const UiDrawItem& item, Vec2 viewportPixels);

    // Everything this renderer asked of GL since the last render(), model views included.
    const gl::FrameStats& lastFrameStats() const { return stats_; }
    std::size_t culledLastFrame() const { return list_.culled; }

private:
    // One world program and the values set on each of its draws, looked up once.
    struct WorldProgram {
        gl::ShaderProgram gl;
        gl::UniformSlot color, emission, unlit, twoSided, fogOn, uvOffset, invScaleSq, model, bendOn;
        bool build(const std::string& header, std::string& error);
    };
    // The programs for one set of lights: plain-coloured materials and textured ones.
    struct WorldPrograms {
        WorldProgram plain, textured;
        bool build(const std::string& header, std::string& error);
    };
    // The lights of this frame, as the world programs take them.
    struct FrameLights {
        Vec3 sunDirection{0, -1, 0}, sunColor;  // black without a directional light
        int points = 0;
        Color pointPosRange[gl::shaders::kMaxPointLights];
        Vec3 pointColor[gl::shaders::kMaxPointLights];
    };
    static FrameLights gatherLights(Runtime& rt);
    void setFrameUniforms(WorldProgram& program, const FrameLights& lights, const Camera& camera,
                          const RenderSettings& settings, float aspect);
    // Switches to the plain or the textured program of `programs` as the material needs, sets its values.
    WorldProgram& useMaterial(WorldPrograms& programs, const Material& material, const RenderSettings& settings);
    WorldProgram& use(WorldProgram& program);
    void draw(const DrawItem& item, const RenderSettings& settings);
    void drawParticles(Runtime& rt, const Camera& camera, const RenderSettings& settings, float aspect);
    gl::GLuint materialTexture(const Material& material);
    struct ViewPart {
        const MeshRenderer* renderer;
        Mat4 model;
        Vec3 scale;
    };
    void collectViewParts(const SceneObject& parent, const Mat4& toHolder, Vec3 scale);

    gl::TextureCache& textures_;
    WorldPrograms sunLit_;    // the sun and ambient: all the game's scenes have
    WorldPrograms pointLit_;  // point lights as well
    WorldPrograms* lit_ = &sunLit_;  // this frame's
    WorldProgram* current_ = nullptr;
    gl::GpuMeshCache meshes_;
    DrawList list_;
    Camera* listCamera_ = nullptr;  // the camera list_ was prepared for
    gl::StreamQuads particles_;
    WorldProgram particleProgram_;  // unlit soft dots
    std::vector<ViewPart> viewOpaque_, viewTransparent_;
    gl::FrameStats stats_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
