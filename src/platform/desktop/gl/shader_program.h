#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/desktop/gl/gl_api.h"

namespace engine::gl {

// Shader sources are written in the GLSL ES 3.00 subset; only the first line differs per target.
constexpr const char* kDesktopShaderHeader = "#version 330 core\n";
constexpr const char* kEmbeddedShaderHeader = "#version 300 es\n";

// A uniform's place in one program, looked up once: setting by slot skips the name lookup, which
// costs more than the call itself for values set on every draw.
struct UniformSlot {
    GLint location = -1;
};

// A linked vertex + fragment program with cached uniform locations.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure returns false and error() says why (with the GL log).
    bool build(std::string_view header, std::string_view vertexBody, std::string_view fragmentBody);
    const std::string& error() const { return error_; }
    GLuint id() const { return program_; }
    void use() const { UseProgram(program_); }

    GLint location(const char* name);
    void set(const char* name, int v) { Uniform1i(location(name), v); }
    void set(const char* name, float v) { Uniform1f(location(name), v); }
    void set(const char* name, Vec2 v) { Uniform2f(location(name), v.x, v.y); }
    void set(const char* name, Vec3 v) { Uniform3f(location(name), v.x, v.y, v.z); }
    void set(const char* name, Color c) { Uniform4f(location(name), c.r, c.g, c.b, c.a); }
    void set(const char* name, const Mat4& m) { UniformMatrix4fv(location(name), 1, 0, m.m); }
    UniformSlot slot(const char* name) { return {location(name)}; }
    void set(UniformSlot u, float v) const { Uniform1f(u.location, v); }
    void set(UniformSlot u, Vec2 v) const { Uniform2f(u.location, v.x, v.y); }
    void set(UniformSlot u, Vec3 v) const { Uniform3f(u.location, v.x, v.y, v.z); }
    void set(UniformSlot u, Color c) const { Uniform4f(u.location, c.r, c.g, c.b, c.a); }
    void set(UniformSlot u, const Mat4& m) const { UniformMatrix4fv(u.location, 1, 0, m.m); }

private:
    GLuint compile(GLenum type, std::string_view header, std::string_view body);

    GLuint program_ = 0;
    std::string error_;
    std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace engine::gl
