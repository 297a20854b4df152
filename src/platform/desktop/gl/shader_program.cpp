/*
 * Compiles a vertex and a fragment shader from a shared header plus one body each, links them and
 * keeps the program id. build() calls compile() for each stage and leaves the reason in error_
 * when a step fails. location() needs a built program, since it asks GL by name and remembers the
 * answer for the set() calls.
 */
#include "platform/desktop/gl/shader_program.h"

#include <vector>

namespace engine::gl {

ShaderProgram::~ShaderProgram() {
    if (program_ && DeleteProgram) DeleteProgram(program_);
}

GLuint ShaderProgram::compile(GLenum type, std::string_view header, std::string_view body) {
    GLuint shader = CreateShader(type);
    const GLchar* sources[] = {header.data(), body.data()};
    // Lengths are passed because a string_view need not end in a zero.
    const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
    ShaderSource(shader, 2, sources, lengths);
    CompileShader(shader);
    GLint ok = 0;
    GetShaderiv(shader, COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint size = 0;
    GetShaderiv(shader, INFO_LOG_LENGTH, &size);
    // At least one character, so log.data() points at a readable, zero-terminated string even when
    // GL reports no log.
    std::vector<GLchar> log(static_cast<std::size_t>(size > 0 ? size : 1));
    GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error_ = std::string(type == VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    DeleteShader(shader);
    return 0;
}

bool ShaderProgram::build(std::string_view header, std::string_view vertexBody, std::string_view fragmentBody) {
    error_.clear();
    GLuint vs = compile(VERTEX_SHADER, header, vertexBody);
    if (!vs) return false;
    GLuint fs = compile(FRAGMENT_SHADER, header, fragmentBody);
    if (!fs) {
        DeleteShader(vs);
        return false;
    }
    program_ = CreateProgram();
    AttachShader(program_, vs);
    AttachShader(program_, fs);
    LinkProgram(program_);
    // A shader deleted while attached is only marked; GL frees it when the program goes.
    DeleteShader(vs);
    DeleteShader(fs);
    GLint ok = 0;
    GetProgramiv(program_, LINK_STATUS, &ok);
    if (ok) return true;
    GLint size = 0;
    GetProgramiv(program_, INFO_LOG_LENGTH, &size);
    std::vector<GLchar> log(static_cast<std::size_t>(size > 0 ? size : 1));
    GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error_ = std::string("link: ") + log.data();
    DeleteProgram(program_);
    program_ = 0;
    return false;
}

GLint ShaderProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = GetUniformLocation(program_, name);
    // A name GL does not know gives -1, which is stored too; GL ignores a Uniform call at -1.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine::gl
