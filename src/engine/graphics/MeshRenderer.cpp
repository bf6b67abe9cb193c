/*
 * Describes the shape component to the type system and keeps it in the registry's mesh list from
 * OnEnable to OnDisable. Named floats live in a small list that SetFloat and GetFloat search from
 * the front.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsRegistry.h"

namespace gw {

GW_REGISTER_COMPONENT(MeshRenderer)

void MaterialFloat::describeFields(FieldsBuilder<MaterialFloat>& f) {
    f.field("name", &MaterialFloat::name).field("value", &MaterialFloat::value);
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    // poseOffset and posePitch are left out: they are rewritten each frame.
    t.field("shape", &MeshRenderer::shape)
        .field("color", &MeshRenderer::color)
        .field("floats", &MeshRenderer::floats)
        .field("shadow", &MeshRenderer::shadow)
        .method("SetFloat", &MeshRenderer::SetFloat);
}

// Overwrites the entry of that name or appends one, so repeated calls do not grow the list.
void MeshRenderer::SetFloat(std::string name, float value) {
    for (MaterialFloat& f : floats) {
        if (f.name == name) {
            f.value = value;
            return;
        }
    }
    floats.push_back({std::move(name), value});
}

float MeshRenderer::GetFloat(const std::string& name, float fallback) const {
    for (const MaterialFloat& f : floats)
        if (f.name == name) return f.value;
    return fallback;
}

void MeshRenderer::OnEnable() { GraphicsRegistry::join(Engine::current().service<GraphicsRegistry>().meshes, this); }

void MeshRenderer::OnDisable() { GraphicsRegistry::leave(Engine::current().service<GraphicsRegistry>().meshes, this); }

} // namespace gw
