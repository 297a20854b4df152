/*
 * Defines the pointers as null and fills them in list order; load() stops at the first failed
 * lookup, leaving the later ones unset, so its result must be checked.
 */
#include "platform/desktop/gl/gl_api.h"

#include <SDL.h>

namespace engine::gl {

#define ZORVIK_GL_DEFINE(name, ret, params) ret(*name) params = nullptr;
ZORVIK_GL_ALL_FUNCTIONS(ZORVIK_GL_DEFINE)
#undef ZORVIK_GL_DEFINE

const char* load() {
#define ZORVIK_GL_LOAD(name, ret, params)                                              \
    name = reinterpret_cast<ret(*) params>(SDL_GL_GetProcAddress("gl" #name));        \
    if (!name) return "gl" #name;
    ZORVIK_GL_ALL_FUNCTIONS(ZORVIK_GL_LOAD)
#undef ZORVIK_GL_LOAD
    return "";
}

}  // namespace engine::gl
