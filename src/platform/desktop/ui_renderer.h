#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/gl/frame_stats.h"
#include "platform/desktop/gl/shader_program.h"
#include "platform/desktop/gl/sprite_atlas.h"
#include "platform/desktop/gl/texture_cache.h"
#include "platform/desktop/text/font_library.h"
#include "platform/desktop/text/glyph_atlas.h"
#include "platform/desktop/text/text_engine.h"
#include "platform/desktop/text_engine_measurer.h"
#include "platform/desktop/ui_batcher.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

// Draws the UI draw list on top of the scene: images as tinted textured quads (whole, 9-sliced or
// filled) and texts through the text engine, whose glyph atlas lives in one GL texture. Sprites share
// the pages of a sprite atlas, so the batcher can draw many pictures, and many texts, in one call.
class UiRenderer {
public:
    // `fonts`: where font files missing on the device come from, or null when all are there.
    explicit UiRenderer(gl::TextureCache& textures, text::FontFetcher* fonts = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init(const char* shaderHeader, std::string& error);
    // Draws a UI draw list over the frame, from item `first` on (what lies under a full-window cover
    // is skipped by the caller).
    void draw(const std::vector<UiDrawItem>& items, Vec2 viewportPixels, std::size_t first = 0);
    // What the last draw() asked of GL, model views excepted (their renderer counts those).
    const gl::FrameStats& lastFrameStats() const { return stats_; }

    // Draws the 3D objects of a model item (UiModelView) in its place in the UI order; the UI state is
    // set up again afterwards, so the drawer may change any GL state but the framebuffer.
    using ModelDrawer = std::function<void(const UiDrawItem& item, Vec2 viewportPixels)>;
    void setModelDrawer(ModelDrawer drawer) { modelDrawer_ = std::move(drawer); }

    // The UI language picks CJK glyph variants and the shaping language.
    void setLanguage(std::string code) { language_ = std::move(code); }
    text::TextEngine& textEngine() { return engine_; }
    text::GlyphAtlas& atlas() { return atlas_; }
    // A measurer for UI layout backed by this renderer's text engine.
    std::shared_ptr<const TextMeasurer> measurer() const { return measurer_; }

private:
    struct CachedLayout {
        text::TextLayout layout;
        std::uint64_t lastFrame = 0;
    };

    void build(const std::vector<UiDrawItem>& items, std::size_t first);
    // Each returns the texture its vertices sample.
    gl::GLuint addImage(const UiDrawItem& item);
    gl::GLuint addText(const UiDrawItem& item);
    const text::TextLayout& layoutFor(const UiDrawItem& item, float width, float height);
    void quad(const Vec2 p[4], const Vec2 uv[4], const Color c[4]);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color col);
    void uploadAtlas();
    void beginUiState(Vec2 viewport);

    gl::SpriteAtlas sprites_;
    gl::ShaderProgram program_;
    text::FontLibrary fonts_;
    text::GlyphAtlas atlas_;
    text::TextEngine engine_;
    std::shared_ptr<TextEngineMeasurer> measurer_;
    std::string language_ = "EN";
    gl::GLuint atlasTexture_ = 0;
    std::uint64_t atlasUploaded_ = ~std::uint64_t{0};
    gl::GLuint vao_ = 0, vbo_ = 0;
    UiBatcher batcher_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::string layoutKey_;
    std::uint64_t frame_ = 0;
    ModelDrawer modelDrawer_;
    gl::FrameStats stats_;
};

}  // namespace engine
