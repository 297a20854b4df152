#pragma once

// Shader bodies in the GLSL ES 3.00 subset (the version line is added per target).
namespace engine::gl::shaders {

// Lit, fogged, bent world geometry: one directional light, ambient, vertex colours; with TEXTURED
// defined a texture, with POINT_LIGHTS defined up to kMaxPointLights point lights as well. The point
// lights are a build of their own because a software renderer pays for their loop on every vertex
// even when no point light shines: about a tenth of a street frame here.
constexpr int kMaxPointLights = 4;
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
constexpr const char* kTexturedDefine = "#define TEXTURED 1\n";
constexpr const char* kPointLightsDefine = "#define POINT_LIGHTS 1\n";
// With TEXTURED: particles' soft round dot, worked out per pixel from the quad's uv instead of read
// from a texture, because a software renderer pays about three times as much for a textured pixel.
constexpr const char* kSoftDotDefine = "#define SOFT_DOT 1\n";

// Flat 2D in window pixels: UI images and glyphs. uCoverage selects a one-channel (glyph) texture.
extern const char* const kScreenVertex;
extern const char* const kScreenFragment;

}  // namespace engine::gl::shaders
