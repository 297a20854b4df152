/*
 * Turns one macro list of GL functions into typed function pointers, beside the types and
 * constants their calls take. The list is expanded here into declarations and in the source file
 * into definitions and lookups, so a new entry point needs just one new row. The pointers are null
 * until load() has run with a context current, and calling one earlier is a call through null.
 * Constants are plain typed values and need no loading.
 */
#pragma once
#include <cstddef>

// The OpenGL 3.3 core / OpenGL ES 3.0 entry points the renderer uses, loaded at run time through
// SDL_GL_GetProcAddress, so no GL loader library is needed and the same list works on ES/WebGL2.
// Call as gl::Clear(...), gl::BindTexture(...).
namespace engine::gl {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLboolean = unsigned char;
using GLfloat = float;
using GLbitfield = unsigned int;
using GLchar = char;
using GLubyte = unsigned char;
using GLsizeiptr = std::ptrdiff_t;
using GLintptr = std::ptrdiff_t;
using GLuint64 = unsigned long long;
using GLsync = struct __GLsync*;

// GetError hands back one recorded error per call, so emptying the record means calling it until
// this value comes back.
constexpr GLenum NO_ERROR = 0;
// The clear masks are bits to be joined with |: depth and color together make 0x4100. Clearing
// depth has no effect while DepthMask is off.
constexpr GLbitfield DEPTH_BUFFER_BIT = 0x00000100;
constexpr GLbitfield COLOR_BUFFER_BIT = 0x00004000;
// Three indices make one triangle, which is why FrameStats divides by three: 36 indices count as
// 12 triangles.
constexpr GLenum TRIANGLES = 0x0004;
constexpr GLenum ZERO = 0;
constexpr GLenum ONE = 1;
// As source and destination factors these two give ordinary transparency: at alpha 0.25 the result
// is a quarter new color and three quarters old.
constexpr GLenum SRC_ALPHA = 0x0302;
constexpr GLenum ONE_MINUS_SRC_ALPHA = 0x0303;
// Winding is judged on screen, after projection, so a transform that mirrors the geometry swaps
// the two.
constexpr GLenum CW = 0x0900;
constexpr GLenum CCW = 0x0901;
// Switches for Enable and Disable. They belong to the context and hold until changed, so code
// sharing the context must set what it relies on.
constexpr GLenum CULL_FACE = 0x0B44;
constexpr GLenum DEPTH_TEST = 0x0B71;
constexpr GLenum BLEND = 0x0BE2;
constexpr GLenum SCISSOR_TEST = 0x0C11;
constexpr GLenum BACK = 0x0405;
// LESS rejects a fragment at exactly the stored depth and LEQUAL accepts it, which matters when
// the same surface is drawn twice.
constexpr GLenum LESS = 0x0201;
constexpr GLenum LEQUAL = 0x0203;
// GL assumes rows start on 4-byte boundaries by default. A one-byte-per-pixel upload 5 pixels wide
// would be read as 8 bytes per row unless this is set to 1.
constexpr GLenum UNPACK_ALIGNMENT = 0x0CF5;
// The same rule for reads out of GL; captureFrame() sets it to 1 because it computes its rows as
// tightly packed.
constexpr GLenum PACK_ALIGNMENT = 0x0D05;
constexpr GLenum TEXTURE_2D = 0x0DE1;
constexpr GLenum UNSIGNED_BYTE = 0x1401;
// Index type for DrawElements. The offset there is in bytes, so starting at index 6 means passing
// 24.
constexpr GLenum UNSIGNED_INT = 0x1405;
constexpr GLenum FLOAT = 0x1406;
// RED and RGBA describe the caller's pixels, while R8 and RGBA8 below name the storage inside GL.
// In ES 3.0 the two must be a matching pair.
constexpr GLenum RED = 0x1903;
constexpr GLenum RGBA = 0x1908;
constexpr GLenum R8 = 0x8229;
constexpr GLenum RGBA8 = 0x8058;
constexpr GLenum VENDOR = 0x1F00;
constexpr GLenum RENDERER = 0x1F01;
constexpr GLenum VERSION = 0x1F02;
constexpr GLenum SHADING_LANGUAGE_VERSION = 0x8B8C;
constexpr GLenum NEAREST = 0x2600;
constexpr GLenum LINEAR = 0x2601;
// Valid only for shrinking, not as the magnifying filter. The texture needs its full mipmap chain,
// or it counts as incomplete and doesn't sample properly.
constexpr GLenum LINEAR_MIPMAP_LINEAR = 0x2703;
constexpr GLenum TEXTURE_MAG_FILTER = 0x2800;
constexpr GLenum TEXTURE_MIN_FILTER = 0x2801;
constexpr GLenum TEXTURE_WRAP_S = 0x2802;
constexpr GLenum TEXTURE_WRAP_T = 0x2803;
// A coordinate of 1.25 wraps round to 0.25 with REPEAT, while CLAMP_TO_EDGE holds it at the border
// texel. S and T are set separately.
constexpr GLenum REPEAT = 0x2901;
constexpr GLenum CLAMP_TO_EDGE = 0x812F;
// Further units follow by addition: unit 2 is TEXTURE0 + 2 for ActiveTexture, but the sampler
// uniform takes the bare 2.
constexpr GLenum TEXTURE0 = 0x84C0;
constexpr GLenum ARRAY_BUFFER = 0x8892;
// This binding is stored in the bound vertex array object, unlike ARRAY_BUFFER, so unbinding it
// while a vertex array is bound removes that array's indices.
constexpr GLenum ELEMENT_ARRAY_BUFFER = 0x8893;
// The usage values are hints about how often the data changes; they affect speed, not what may be
// done with the buffer.
constexpr GLenum STATIC_DRAW = 0x88E4;
constexpr GLenum DYNAMIC_DRAW = 0x88E8;
constexpr GLenum FRAGMENT_SHADER = 0x8B30;
constexpr GLenum VERTEX_SHADER = 0x8B31;
// A failed compile or link isn't reported through GetError, so these statuses have to be queried
// after each step.
constexpr GLenum COMPILE_STATUS = 0x8B81;
constexpr GLenum LINK_STATUS = 0x8B82;
// The length includes the closing null character, so a log of 20 characters reports 21.
constexpr GLenum INFO_LOG_LENGTH = 0x8B84;
// While a buffer is bound here, ReadPixels takes its last argument as an offset into that buffer.
// captureFrame() passes a real address and so needs none bound.
constexpr GLenum PIXEL_PACK_BUFFER = 0x88EB;
constexpr GLenum STREAM_READ = 0x88E1;
constexpr GLbitfield MAP_READ_BIT = 0x0001;
constexpr GLenum SYNC_GPU_COMMANDS_COMPLETE = 0x9117;
// Sends the pending commands along with the wait; without a flush, the fence might never reach the
// GPU and the wait could not succeed.
constexpr GLbitfield SYNC_FLUSH_COMMANDS_BIT = 0x00000001;
// ALREADY_SIGNALED and CONDITION_SATISFIED both mean the GPU got there. With a timeout of 0,
// TIMEOUT_EXPIRED just means not yet.
constexpr GLenum ALREADY_SIGNALED = 0x911A;
constexpr GLenum TIMEOUT_EXPIRED = 0x911B;
constexpr GLenum CONDITION_SATISFIED = 0x911C;
constexpr GLenum WAIT_FAILED = 0x911D;

// name, return type, parameter list
#define ZORVIK_GL_FUNCTIONS(X)                                                                          \
    X(GetString, const GLubyte*, (GLenum name))                                                         \
    X(GetError, GLenum, ())                                                                             \
    X(Viewport, void, (GLint x, GLint y, GLsizei w, GLsizei h))                                         \
    X(Scissor, void, (GLint x, GLint y, GLsizei w, GLsizei h))                                          \
    X(ClearColor, void, (GLfloat r, GLfloat g, GLfloat b, GLfloat a))                                   \
    X(Clear, void, (GLbitfield mask))                                                                   \
    X(Enable, void, (GLenum cap))                                                                       \
    X(Disable, void, (GLenum cap))                                                                      \
    X(BlendFunc, void, (GLenum src, GLenum dst))                                                        \
    X(BlendFuncSeparate, void, (GLenum srcRgb, GLenum dstRgb, GLenum srcA, GLenum dstA))                \
    X(DepthMask, void, (GLboolean on))                                                                  \
    X(DepthFunc, void, (GLenum func))                                                                   \
    X(CullFace, void, (GLenum mode))                                                                    \
    X(FrontFace, void, (GLenum mode))                                                                   \
    X(PixelStorei, void, (GLenum name, GLint value))                                                    \
    X(ReadPixels, void, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* data)) \
    X(Finish, void, ())                                                                                 \
    X(FenceSync, GLsync, (GLenum condition, GLbitfield flags))                                          \
    X(ClientWaitSync, GLenum, (GLsync sync, GLbitfield flags, GLuint64 timeout))                        \
    X(DeleteSync, void, (GLsync sync))                                                                  \
    X(GenTextures, void, (GLsizei n, GLuint * out))                                                     \
    X(DeleteTextures, void, (GLsizei n, const GLuint* names))                                           \
    X(BindTexture, void, (GLenum target, GLuint name))                                                  \
    X(ActiveTexture, void, (GLenum unit))                                                               \
    X(TexImage2D, void, (GLenum target, GLint level, GLint internalFormat, GLsizei w, GLsizei h,        \
                         GLint border, GLenum format, GLenum type, const void* data))                   \
    X(TexSubImage2D, void, (GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h,         \
                            GLenum format, GLenum type, const void* data))                              \
    X(TexParameteri, void, (GLenum target, GLenum name, GLint value))                                   \
    X(GenerateMipmap, void, (GLenum target))                                                            \
    X(GenBuffers, void, (GLsizei n, GLuint * out))                                                      \
    X(DeleteBuffers, void, (GLsizei n, const GLuint* names))                                            \
    X(BindBuffer, void, (GLenum target, GLuint name))                                                   \
    X(BufferData, void, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))               \
    X(BufferSubData, void, (GLenum target, GLintptr offset, GLsizeiptr size, const void* data))         \
    X(GenVertexArrays, void, (GLsizei n, GLuint * out))                                                 \
    X(DeleteVertexArrays, void, (GLsizei n, const GLuint* names))                                       \
    X(BindVertexArray, void, (GLuint name))                                                             \
    X(EnableVertexAttribArray, void, (GLuint index))                                                    \
    X(VertexAttribPointer, void, (GLuint index, GLint size, GLenum type, GLboolean normalized,          \
                                  GLsizei stride, const void* offset))                                  \
    X(DrawElements, void, (GLenum mode, GLsizei count, GLenum type, const void* offset))                \
    X(DrawArrays, void, (GLenum mode, GLint first, GLsizei count))                                      \
    X(CreateShader, GLuint, (GLenum type))                                                              \
    X(ShaderSource, void, (GLuint shader, GLsizei n, const GLchar* const* sources, const GLint* lengths)) \
    X(CompileShader, void, (GLuint shader))                                                             \
    X(GetShaderiv, void, (GLuint shader, GLenum name, GLint * out))                                     \
    X(GetShaderInfoLog, void, (GLuint shader, GLsizei size, GLsizei * length, GLchar * log))            \
    X(DeleteShader, void, (GLuint shader))                                                              \
    X(CreateProgram, GLuint, ())                                                                        \
    X(AttachShader, void, (GLuint program, GLuint shader))                                              \
    X(BindAttribLocation, void, (GLuint program, GLuint index, const GLchar* name))                     \
    X(LinkProgram, void, (GLuint program))                                                              \
    X(GetProgramiv, void, (GLuint program, GLenum name, GLint * out))                                   \
    X(GetProgramInfoLog, void, (GLuint program, GLsizei size, GLsizei * length, GLchar * log))          \
    X(DeleteProgram, void, (GLuint program))                                                            \
    X(UseProgram, void, (GLuint program))                                                               \
    X(GetUniformLocation, GLint, (GLuint program, const GLchar* name))                                  \
    X(Uniform1i, void, (GLint location, GLint v))                                                       \
    X(Uniform1f, void, (GLint location, GLfloat v))                                                     \
    X(Uniform2f, void, (GLint location, GLfloat a, GLfloat b))                                          \
    X(Uniform3f, void, (GLint location, GLfloat a, GLfloat b, GLfloat c))                               \
    X(Uniform4f, void, (GLint location, GLfloat a, GLfloat b, GLfloat c, GLfloat d))                    \
    X(UniformMatrix4fv, void, (GLint location, GLsizei n, GLboolean transpose, const GLfloat* m))

// Mapping buffers, for the recorder's frame readback: WebGL2 has none, and the browser build no recorder.
#define ZORVIK_GL_MAPPING_FUNCTIONS(X)                                                                   \
    X(MapBufferRange, void*, (GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access))    \
    X(UnmapBuffer, GLboolean, (GLenum target))
#ifdef __EMSCRIPTEN__
// Leaving the mapping calls out keeps load() from failing on them, and code that uses them in this
// build won't compile.
#define ZORVIK_GL_ALL_FUNCTIONS(X) ZORVIK_GL_FUNCTIONS(X)
#else
#define ZORVIK_GL_ALL_FUNCTIONS(X) ZORVIK_GL_FUNCTIONS(X) ZORVIK_GL_MAPPING_FUNCTIONS(X)
#endif

// Only declares the pointers; extern keeps each including file from defining its own copy.
#define ZORVIK_GL_DECLARE(name, ret, params) extern ret(*name) params;
ZORVIK_GL_ALL_FUNCTIONS(ZORVIK_GL_DECLARE)
#undef ZORVIK_GL_DECLARE

// Loads every entry point from the current context. Returns the name of the first one missing, or
// an empty string when all were found.
const char* load();

}  // namespace engine::gl
