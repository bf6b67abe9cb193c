/*
 * Joins the registry's light list on enable and leaves it on disable, each time through the
 * current engine, so both hooks need an engine to be current.
 */
#include "engine/graphics/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsRegistry.h"

namespace gw {

GW_REGISTER_COMPONENT(Light)

void Light::describe(TypeBuilder<Light>& t) { t.field("color", &Light::color).field("intensity", &Light::intensity); }

void Light::OnEnable() { GraphicsRegistry::join(Engine::current().service<GraphicsRegistry>().lights, this); }

void Light::OnDisable() { GraphicsRegistry::leave(Engine::current().service<GraphicsRegistry>().lights, this); }

} // namespace gw
