/*
 * Turns UI items into triangles and draws them with one shader. Images and texts append vertices
 * to the batcher's current item and return the texture they sample; build() files them under that
 * texture and clip. Then the glyph atlas is uploaded, the vertex array goes to GL once, and the
 * batches are drawn in order. Building can add glyphs, so it must finish before the upload. A GL
 * context must be current, and init() must succeed before draw().
 */
#include "platform/desktop/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/runtime.h"
#include "platform/desktop/gl/shaders.h"
#include "platform/desktop/text_engine_measurer.h"
#include "platform/ui/gradient.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace engine {

using namespace gl;

namespace {

// Maps a fraction of the item's rect to window pixels. Only corners 0, 1 and 3 are read, so the
// rect is taken as a parallelogram: (1, 1) gives c[1] + c[3] - c[0], which equals corner 2 under
// rotation and scale.
Vec2 mixPoint(const std::array<Vec2, 4>& c, float fx, float fy) {
    Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
    return c[0] + ex * fx + ey * fy;
}

Color gradientColor(const UiDrawItem& item, Color base, Vec2 normalized) {
    return item.gradient ? item.gradient->vertexColor(base, normalized) : base;
}

text::HorizontalAlign horizontalOf(UiAlignment a) {
    float f = horizontalFactor(a);
    return f < 0.25f ? text::HorizontalAlign::Left : (f > 0.75f ? text::HorizontalAlign::Right : text::HorizontalAlign::Center);
}

text::VerticalAlign verticalOf(UiAlignment a) {
    float f = verticalFactor(a);
    return f > 0.75f ? text::VerticalAlign::Top : (f < 0.25f ? text::VerticalAlign::Bottom : text::VerticalAlign::Middle);
}

}  // namespace

// The engine is built from fonts_ and atlas_, so both must stay declared before it. The measurer
// refers to engine_ and language_ by reference: a caller who keeps the shared pointer must not
// measure after this renderer is gone.
UiRenderer::UiRenderer(TextureCache& textures, text::FontFetcher* fonts)
    : sprites_(textures), fonts_(text::FontPaths::system(), fonts), engine_(fonts_, atlas_),
      measurer_(std::make_shared<TextEngineMeasurer>(engine_, language_)) {}

UiRenderer::~UiRenderer() {
    if (vao_) DeleteVertexArrays(1, &vao_);
    if (vbo_) DeleteBuffers(1, &vbo_);
    if (atlasTexture_) DeleteTextures(1, &atlasTexture_);
}

bool UiRenderer::init(const char* header, std::string& error) {
    if (!program_.build(header, shaders::kScreenVertex, shaders::kScreenFragment)) {
        error = "screen shader: " + program_.error();
        return false;
    }
    GenVertexArrays(1, &vao_);
    GenBuffers(1, &vbo_);
    BindVertexArray(vao_);
    BindBuffer(ARRAY_BUFFER, vbo_);
    // The attributes follow UiVertex field by field: two floats of position at byte 0, four of
    // colour at 8 and two of uv at 24, with a stride of 32. Changing the struct means changing
    // these offsets.
    const GLsizei stride = sizeof(UiVertex);
    EnableVertexAttribArray(0);
    VertexAttribPointer(0, 2, FLOAT, 0, stride, reinterpret_cast<const void*>(0));
    EnableVertexAttribArray(1);
    VertexAttribPointer(1, 4, FLOAT, 0, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    EnableVertexAttribArray(2);
    VertexAttribPointer(2, 2, FLOAT, 0, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    BindVertexArray(0);
    atlasTexture_ = TextureCache::create(false);
    return true;
}

void UiRenderer::triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color col) {
    for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}})
        batcher_.item().push_back({p.x, p.y, col.r, col.g, col.b, col.a, uv.x, uv.y});
}

void UiRenderer::quad(const Vec2 p[4], const Vec2 uv[4], const Color c[4]) {
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) batcher_.item().push_back({p[i].x, p[i].y, c[i].r, c[i].g, c[i].b, c[i].a, uv[i].x, uv[i].y});
}

GLuint UiRenderer::addImage(const UiDrawItem& item) {
    const UiImage& img = *item.image;
    const Sprite* s = img.sprite.get();
    const bool textured = SpriteAtlas::usable(s);
    // An image without a usable sprite takes the white place, so its tint alone gives the colour.
    const SpriteAtlas::Place place = textured ? sprites_.place(s) : sprites_.white();
    // The sprite's rect inside its texture, in uv.
    Vec2 s0{0, 0}, s1{1, 1};
    if (textured) {
        s0 = {static_cast<float>(s->rectX) / s->width, static_cast<float>(s->rectY) / s->height};
        s1 = {static_cast<float>(s->rectX + s->rectW) / s->width, static_cast<float>(s->rectY + s->rectH) / s->height};
    }
    auto spriteUv = [&](float fx, float fy) { return place.map({lerp(s0.x, s1.x, fx), lerp(s0.y, s1.y, fy)}); };
    const auto& c = item.corners;

    if (img.type == UiImage::Type::sliced && textured && s->hasBorder()) {
        float w = (c[1] - c[0]).length(), h = (c[3] - c[0]).length();
        float l = s->border.x * item.pixelScale, r = s->border.z * item.pixelScale;
        float b = s->border.y * item.pixelScale, t = s->border.w * item.pixelScale;
        // Borders wider than the rect shrink together.
        if (l + r > w && l + r > 0) { float k = w / (l + r); l *= k; r *= k; }
        if (b + t > h && b + t > 0) { float k = h / (b + t); b *= k; t *= k; }
        // Cut positions as fractions of the rect. With w 40 and both side borders 30, k is 2/3,
        // each border becomes 20 and the cuts are 0, 0.5, 0.5, 1: the middle column has no width.
        // A zero size puts the cuts on the ends instead of dividing by zero.
        const float xs[4] = {0, w > 0 ? l / w : 0, w > 0 ? 1 - r / w : 1, 1};
        const float ys[4] = {0, h > 0 ? b / h : 0, h > 0 ? 1 - t / h : 1, 1};
        // Texture cuts use the border unscaled and unshrunk, so a squeezed corner still shows its
        // whole piece of the sprite: a border of 8 in a rect 32 wide cuts at 0.25.
        const float us[4] = {0, s->border.x / s->rectW, 1 - s->border.z / s->rectW, 1};
        const float vs[4] = {0, s->border.y / s->rectH, 1 - s->border.w / s->rectH, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const float fx[4] = {xs[i], xs[i + 1], xs[i + 1], xs[i]};
                const float fy[4] = {ys[j], ys[j], ys[j + 1], ys[j + 1]};
                const float fu[4] = {us[i], us[i + 1], us[i + 1], us[i]};
                const float fv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
                Vec2 p[4], uv[4];
                Color col[4];
                for (int k = 0; k < 4; ++k) {
                    p[k] = mixPoint(c, fx[k], fy[k]);
                    uv[k] = spriteUv(fu[k], fv[k]);
                    col[k] = gradientColor(item, item.color, {fx[k], fy[k]});
                }
                quad(p, uv, col);
            }
        return place.texture;
    }

    if (img.type == UiImage::Type::filled && img.fillMethod == UiImage::FillMethod::radial360) {
        // An empty fill appends nothing, and commit() ignores an item with no vertices.
        const float amount = img.fillAmount();
        if (amount <= 0) return place.texture;
        // A fan from the centre sweeping `amount` of a turn from the origin side.
        const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
        // Angles are measured with y up: origin 0 starts at the bottom, 1 at the right, 2 at the
        // top and 3 at the left.
        const float start = startAngles[std::clamp(img.fillOrigin, 0, 3)];
        const float dir = img.fillClockwise ? -1.0f : 1.0f;
        const int steps = std::max(4, static_cast<int>(std::ceil(amount * 64)));
        // Pushes a direction from the centre out to the border of the unit square by scaling its
        // larger component to 0.5. Angle 0 gives (1, 0.5); 45 degrees gives k of about 0.707 and
        // lands on the corner (1, 1).
        auto edge = [](float a) {
            float ca = std::cos(a), sa = std::sin(a);
            float k = 0.5f / std::max(std::fabs(ca), std::fabs(sa));
            return Vec2{0.5f + ca * k, 0.5f + sa * k};
        };
        auto at = [&](Vec2 f) {
            Vec2 uvIn{lerp(item.uvMin.x, item.uvMax.x, f.x), lerp(item.uvMin.y, item.uvMax.y, f.y)};
            return std::pair{mixPoint(c, f.x, f.y), spriteUv(uvIn.x, uvIn.y)};
        };
        auto centre = at({0.5f, 0.5f});
        for (int k = 0; k < steps; ++k) {
            Vec2 fa = edge(start + dir * 2 * kPi * amount * static_cast<float>(k) / steps);
            Vec2 fb = edge(start + dir * 2 * kPi * amount * static_cast<float>(k + 1) / steps);
            auto a = at(fa), b = at(fb);
            triangle(centre.first, a.first, b.first, centre.second, a.second, b.second,
                     gradientColor(item, item.color, {0.5f, 0.5f}));
        }
        return place.texture;
    }

    const Vec2 f[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 p[4], uv[4];
    Color col[4];
    for (int k = 0; k < 4; ++k) {
        p[k] = c[k];
        uv[k] = spriteUv(lerp(item.uvMin.x, item.uvMax.x, f[k].x), lerp(item.uvMin.y, item.uvMax.y, f[k].y));
        col[k] = gradientColor(item, item.color, f[k]);
    }
    quad(p, uv, col);
    return place.texture;
}

// Returns a cached layout or makes one. The reference points into layouts_ and survives the adding
// of other entries, but not the replacing or erasing of its own, so it must not be kept beyond the
// build.
const text::TextLayout& UiRenderer::layoutFor(const UiDrawItem& item, float width, float height) {
    const UiText& t = *item.text;
    text::TextStyle style;
    style.font = t.font;
    style.language = language_;
    style.pixelSize = item.fontSizePixels > 0 ? item.fontSizePixels : t.fontSize * item.pixelScale;
    // Glyphs carry their own colour, so it must be part of the key: a fading text gets a new
    // layout at each step of 0.001.
    style.colour = {item.color.r, item.color.g, item.color.b, item.color.a};
    style.horizontal = horizontalOf(t.alignment);
    style.vertical = verticalOf(t.alignment);
    style.wrap = t.horizontalOverflow == UiText::HorizontalOverflow::wrap;
    style.lineSpacing = t.lineSpacing;
    style.richText = t.richText;
    // A box that wobbles by a fraction of a pixel (an animated scale) keeps its layout.
    auto step = [](float v, float per) { return static_cast<std::int32_t>(std::lround(v * per)); };
    // Rounding decides what counts as the same: widths 100.01 and 100.04 both become 1000 and
    // share a layout, while 100.06 becomes 1001.
    const std::int32_t numbers[8] = {step(style.pixelSize, 100), step(width, 10),        step(height, 10),
                                     step(style.lineSpacing, 1000), step(style.colour.r, 1000),
                                     step(style.colour.g, 1000),  step(style.colour.b, 1000), step(style.colour.a, 1000)};
    const char flags[3] = {static_cast<char>(t.alignment), static_cast<char>(style.wrap), static_cast<char>(style.richText)};
    // Zero bytes end the names so that two different pairs do not run together into one key. Flags
    // and numbers have a fixed length and the text comes last, so they need none.
    layoutKey_.assign(style.font).append(1, '\0').append(style.language).append(1, '\0').append(flags, sizeof flags);
    layoutKey_.append(reinterpret_cast<const char*>(numbers), sizeof numbers).append(t.text);
    auto it = layouts_.find(layoutKey_);
    // Cached glyphs hold atlas coordinates, which mean nothing once the atlas has been reset; a
    // changed generation therefore forces a fresh layout under the same key.
    if (it == layouts_.end() || it->second.layout.atlasGeneration != atlas_.generation()) {
        CachedLayout entry{engine_.layout(style, t.text, width, height), frame_};
        it = layouts_.insert_or_assign(layoutKey_, std::move(entry)).first;
    }
    it->second.lastFrame = frame_;
    return it->second.layout;
}

GLuint UiRenderer::addText(const UiDrawItem& item) {
    const UiText& t = *item.text;
    if (t.text.empty()) return atlasTexture_;
    const auto& c = item.corners;
    const float w = (c[1] - c[0]).length(), h = (c[3] - c[0]).length();
    if (w <= 0 || h <= 0) return atlasTexture_;
    const text::TextLayout& layout = layoutFor(item, w, h);
    if (layout.glyphs.empty()) return atlasTexture_;
    // Unit vectors along the box. Layout coordinates start at the top left with y down, so a glyph
    // point is c[3] plus x along right and y along down, which turns the text with its box.
    const Vec2 right = (c[1] - c[0]) / w, down = (c[0] - c[3]) / h;
    const float size = item.fontSizePixels > 0 ? item.fontSizePixels : t.fontSize * item.pixelScale;
    // Truncation works on whole lines: at size 20 in a box 50 high, a line with baseline 67 starts
    // at about 51 and is dropped, while baseline 65 starts at 49 and stays.
    const bool truncate = t.verticalOverflow == UiText::VerticalOverflow::truncate;

    // Gradient bounds over all glyph quads, in the box's own axes.
    float lo = 1e30f, hi = -1e30f;
    const bool horizontal = item.gradient && item.gradient->mode == Gradient::Mode::horizontal;
    for (const auto& g : layout.glyphs) {
        // The vertical axis is negated so that values grow upwards: a glyph at y 10 with height 20
        // spans -30 to -10, its bottom nearer the gradient's 0.
        float a = horizontal ? g.rect.x : -(g.rect.y + g.rect.height);
        float b = horizontal ? g.rect.x + g.rect.width : -g.rect.y;
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    auto along = [&](float v) { return hi > lo ? (v - lo) / (hi - lo) : 0.0f; };

    for (const auto& g : layout.glyphs) {
        // Lines that start below the box are cut when the text truncates.
        if (truncate && g.line < layout.lines.size() && layout.lines[g.line].baseline - size * 0.8f > h) continue;
        const float x0 = g.rect.x, x1 = g.rect.x + g.rect.width;
        const float y0 = g.rect.y + g.rect.height, y1 = g.rect.y;  // bottom and top, y down
        const Vec2 p[4] = {c[3] + right * x0 + down * y0, c[3] + right * x1 + down * y0, c[3] + right * x1 + down * y1,
                           c[3] + right * x0 + down * y1};
        const Vec2 uv[4] = {{g.uv.u0, g.uv.v1}, {g.uv.u1, g.uv.v1}, {g.uv.u1, g.uv.v0}, {g.uv.u0, g.uv.v0}};
        const Color base{g.colour.r, g.colour.g, g.colour.b, g.colour.a};
        Color col[4];
        const float xs[4] = {x0, x1, x1, x0};
        const float ys[4] = {-y0, -y0, -y1, -y1};
        for (int k = 0; k < 4; ++k) {
            float n = along(horizontal ? xs[k] : ys[k]);
            col[k] = gradientColor(item, base, horizontal ? Vec2{n, 0} : Vec2{0, n});
        }
        quad(p, uv, col);
    }
    return atlasTexture_;
}

void UiRenderer::build(const std::vector<UiDrawItem>& items, std::size_t first) {
    batcher_.clear();
    for (std::size_t i = first; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        UiBatchKey key;
        key.clipped = item.clipped;
        key.clip = item.clipRect;
        if (item.kind == UiDrawItem::Kind::image && item.image) {
            key.texture = addImage(item);
        } else if (item.kind == UiDrawItem::Kind::text && item.text) {
            key.texture = addText(item);
            key.coverage = true;
        } else if (item.kind == UiDrawItem::Kind::model && item.model) {
            // The batch keeps this address, so the items must stay in place until draw() ends.
            batcher_.barrier(&item);
            continue;
        }
        batcher_.commit(key);
    }
    batcher_.finish();
}

void UiRenderer::uploadAtlas() {
    if (atlasUploaded_ == atlas_.version()) return;
    BindTexture(TEXTURE_2D, atlasTexture_);
    // Rows are one byte per pixel. GL's default alignment of 4 would expect padding after each row
    // whose width is not a multiple of 4.
    PixelStorei(UNPACK_ALIGNMENT, 1);
    // The initial value of atlasUploaded_ means the texture has no storage yet, which only a full
    // upload provides.
    if (atlasUploaded_ == ~std::uint64_t{0}) {
        TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(R8), atlas_.width(), atlas_.height(), 0, RED, UNSIGNED_BYTE,
                   atlas_.pixels().data());
    } else if (auto [top, end] = atlas_.dirtyRows(); end > top) {
        // New glyphs land on a shelf or two: sending the whole atlas again would cost a frame.
        TexSubImage2D(TEXTURE_2D, 0, 0, top, atlas_.width(), end - top, RED, UNSIGNED_BYTE,
                      atlas_.pixels().data() + static_cast<std::size_t>(top) * atlas_.width());
    }
    atlasUploaded_ = atlas_.version();
    atlas_.clearDirty();
}

void UiRenderer::beginUiState(Vec2 viewport) {
    Viewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    Disable(DEPTH_TEST);
    Disable(CULL_FACE);
    DepthMask(0);
    Enable(BLEND);
    // Alpha has its own factors so that the target keeps its opacity: a source alpha of 0.5 over
    // an opaque pixel gives 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.75.
    BlendFuncSeparate(SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA);
    program_.use();
    ++stats_.programChanges;
    program_.set("uScreen", viewport);
    program_.set("uTexture", 0);
    ActiveTexture(TEXTURE0);
    BindVertexArray(vao_);
    BindBuffer(ARRAY_BUFFER, vbo_);
}

void UiRenderer::draw(const std::vector<UiDrawItem>& items, Vec2 viewport, std::size_t first) {
    ++frame_;
    stats_ = {};
    // A font that arrived covers characters drawn as boxes so far: every text is measured and laid out again.
    if (fonts_.refresh()) {
        // Resetting the atlas outdates the cached layouts through its generation, while the
        // measurer keeps its own sizes and has to be told.
        atlas_.reset();
        measurer_->forget();
    }
    sprites_.beginFrame();
    const std::uint64_t glyphs = atlas_.generation(), sprites = sprites_.generation();
    build(items, first);
    // A full atlas is reset in the middle of a build, which spoils the quads made before it: once more.
    if (atlas_.generation() != glyphs || sprites_.generation() != sprites) build(items, first);
    // Layouts unused for more than 120 frames go, and the scan itself runs only every 120th frame.
    // It comes after the build, when no reference into the map is in use.
    if (frame_ % 120 == 0)
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = frame_ - it->second.lastFrame > 120 ? layouts_.erase(it) : std::next(it);
    const auto& batches = batcher_.batches();
    if (batches.empty()) return;
    uploadAtlas();

    beginUiState(viewport);
    const auto& vertices = batcher_.vertices();
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(), DYNAMIC_DRAW);
    for (const auto& b : batches) {
        if (b.model) {
            if (!modelDrawer_) continue;
            modelDrawer_(*b.model, viewport);
            // The vertices are still in vbo_, so only the state is set again.
            beginUiState(viewport);
            continue;
        }
        if (b.count == 0) continue;
        if (b.key.clipped) {
            const UiRectF& clip = b.key.clip;
            Enable(SCISSOR_TEST);
            Scissor(static_cast<GLint>(std::floor(clip.min.x)), static_cast<GLint>(std::floor(clip.min.y)),
                    static_cast<GLsizei>(std::ceil(clip.size.x)), static_cast<GLsizei>(std::ceil(clip.size.y)));
        } else {
            Disable(SCISSOR_TEST);
        }
        BindTexture(TEXTURE_2D, b.key.texture);
        ++stats_.textureBinds;
        program_.set("uCoverage", b.key.coverage ? 1.0f : 0.0f);
        DrawArrays(TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        stats_.countDraw(b.count);
    }
    Disable(SCISSOR_TEST);
    BindVertexArray(0);
    // Depth clears obey the depth mask, so leaving it off would keep a later clear from touching
    // the depth buffer.
    DepthMask(1);
}

}  // namespace engine
