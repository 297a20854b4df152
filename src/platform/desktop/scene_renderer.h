#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl/frame_stats.h"
#include "platform/desktop/gl/gpu_mesh_cache.h"
#include "platform/desktop/gl/shader_program.h"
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
    ~SceneRenderer();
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
    void setFrameUniforms(gl::ShaderProgram& program, Runtime& rt, const Camera& camera, const RenderSettings& settings,
                          float aspect);
    // Switches to the plain or the textured program as the material needs and sets its values.
    gl::ShaderProgram& useMaterial(const Material& material, const RenderSettings& settings);
    gl::ShaderProgram& use(gl::ShaderProgram& program);
    void draw(const DrawItem& item, const RenderSettings& settings);
    void drawParticles(Runtime& rt, const Camera& camera, const RenderSettings& settings);
    gl::GLuint materialTexture(const Material& material);
    struct ViewPart {
        const MeshRenderer* renderer;
        Mat4 model;
        Vec3 scale;
    };
    void collectViewParts(const SceneObject& parent, const Mat4& toHolder, Vec3 scale);

    gl::TextureCache& textures_;
    // The values set on every draw, per program.
    struct DrawSlots {
        gl::UniformSlot color, emission, unlit, twoSided, fogOn, uvOffset, invScaleSq, model, bendOn;
        void find(gl::ShaderProgram& program);
    };
    const DrawSlots& slotsOf(const gl::ShaderProgram& program) const {
        return &program == &textured_ ? texturedSlots_ : plainSlots_;
    }

    gl::ShaderProgram program_;   // plain-coloured materials
    gl::ShaderProgram textured_;  // materials with a texture, and particles
    DrawSlots plainSlots_, texturedSlots_;
    gl::ShaderProgram* current_ = nullptr;
    gl::GpuMeshCache meshes_;
    DrawList list_;
    Camera* listCamera_ = nullptr;  // the camera list_ was prepared for
    gl::StreamQuads particles_;
    gl::GLuint particleTexture_ = 0;
    std::vector<ViewPart> viewOpaque_, viewTransparent_;
    gl::FrameStats stats_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
