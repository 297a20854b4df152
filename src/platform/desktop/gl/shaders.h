#pragma once

// Shader bodies in the GLSL ES 3.00 subset (the version line is added per target).
namespace engine::gl::shaders {

// Lit, fogged, bent world geometry: one directional light, up to kMaxPointLights point lights,
// ambient, vertex colours and a texture.
constexpr int kMaxPointLights = 4;
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;

// Flat 2D in window pixels: UI images and glyphs. uCoverage selects a one-channel (glyph) texture.
extern const char* const kScreenVertex;
extern const char* const kScreenFragment;

}  // namespace engine::gl::shaders
