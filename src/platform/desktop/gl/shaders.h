#pragma once

// Shader bodies in the GLSL ES 3.00 subset (the version line is added per target).
namespace engine::gl::shaders {

// Lit, fogged, bent world geometry: one directional light, up to kMaxPointLights point lights,
// ambient, vertex colours and, when the fragment body is built with TEXTURED defined, a texture.
constexpr int kMaxPointLights = 4;
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
constexpr const char* kTexturedDefine = "#define TEXTURED 1\n";

// Flat 2D in window pixels: UI images and glyphs. uCoverage selects a one-channel (glyph) texture.
extern const char* const kScreenVertex;
extern const char* const kScreenFragment;

}  // namespace engine::gl::shaders
