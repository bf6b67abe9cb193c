/*
 * Fills the function table by expanding GW_GL_FUNCTIONS into one lookup per entry, stopping at the
 * first null.
 */
#include "engine/render/GlApi.h"

#include <SDL.h>

namespace gw {

bool GlApi::load(const char** missing) {
#define GW_GL_LOAD(type, name)                                                   \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));           \
    if (name == nullptr) {                                                       \
        if (missing != nullptr) *missing = "gl" #name;                           \
        return false;                                                            \
    }
    // After a failure, earlier members are set and later ones keep their previous value.
    GW_GL_FUNCTIONS(GW_GL_LOAD)
#undef GW_GL_LOAD
    return true;
}

} // namespace gw
