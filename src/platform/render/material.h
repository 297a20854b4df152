#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/services/image_codec.h"

namespace engine {

// How a surface looks. Materials are shared: every renderer holding the same pointer changes with it
// (a traffic light swaps materials, a backdrop fades by changing its material's colour).
class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color::white()) : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; ++version_; }
    // Rows from the top, RGBA8; uv (0, 0) is the image's lower-left corner. Null: no texture.
    const std::shared_ptr<const Image>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Image> image) { texture_ = std::move(image); ++version_; }
    Color emission() const { return emission_; }
    void setEmission(Color c) { emission_ = c; ++version_; }
    // Unlit surfaces show their colour as is (sky, backdrops, glowing signs).
    bool unlit() const { return unlit_; }
    void setUnlit(bool on) { unlit_ = on; ++version_; }
    // Transparent surfaces blend by alpha, do not write depth and are drawn far to near.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { transparent_ = on; ++version_; }
    // Both sides drawn (flat cards seen from behind).
    bool doubleSided() const { return doubleSided_; }
    void setDoubleSided(bool on) { doubleSided_ = on; ++version_; }
    // Whether fog applies (backdrops painted with their own haze switch it off).
    bool fogged() const { return fogged_; }
    void setFogged(bool on) { fogged_ = on; ++version_; }

    // Named values game code animates ("_Rotation" of a sky); unknown names read as the fallback.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name, float fallback = 0) const;
    bool hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    void setNamedColor(std::string_view name, Color value);
    Color getNamedColor(std::string_view name, Color fallback = Color::white()) const;
    bool hasNamedColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

    // Bumped on every change, so caches know when to refresh.
    std::uint64_t version() const { return version_; }

private:
    std::string name_;
    Color color_;
    std::shared_ptr<const Image> texture_;
    Color emission_ = Color::black();
    bool unlit_ = false;
    bool transparent_ = false;
    bool doubleSided_ = false;
    bool fogged_ = true;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
