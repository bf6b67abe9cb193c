/*
 * Picks the settings in force in one pass; >= lets the later entry win when priorities are equal.
 */
#include "engine/graphics/GraphicsRegistry.h"

#include "engine/graphics/RenderSettings.h"

namespace gw {

const RenderSettings* GraphicsRegistry::activeSettings() const {
    const RenderSettings* best = nullptr;
    for (const RenderSettings* s : settings)
        if (!best || s->priority >= best->priority) best = s;
    return best;
}

} // namespace gw
