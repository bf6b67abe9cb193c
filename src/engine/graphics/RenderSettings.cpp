/*
 * Describes the ambient, sky and fog fields to the type system and puts the component in the
 * registry's settings list while it is enabled. Nothing here compares priorities: a component
 * joins and leaves whatever its own `priority` is, and so several can be listed at once.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsRegistry.h"

namespace gw {

GW_REGISTER_COMPONENT(RenderSettings)

void RenderSettings::describe(TypeBuilder<RenderSettings>& t) {
    t.field("ambientSky", &RenderSettings::ambientSky)
        .field("ambientGround", &RenderSettings::ambientGround)
        .field("skyTop", &RenderSettings::skyTop)
        .field("skyHorizon", &RenderSettings::skyHorizon)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fog", &RenderSettings::fog)
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("priority", &RenderSettings::priority);
}

void RenderSettings::OnEnable() { GraphicsRegistry::join(Engine::current().service<GraphicsRegistry>().settings, this); }

void RenderSettings::OnDisable() { GraphicsRegistry::leave(Engine::current().service<GraphicsRegistry>().settings, this); }

} // namespace gw
