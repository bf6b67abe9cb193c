/*
 * Describes the text fields and SetText to the type system, and keeps the component in the
 * registry's text list from OnEnable to OnDisable. Neither hook touches the text, so a string set
 * while disabled is still there on enabling.
 */
#include "engine/graphics/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsRegistry.h"

namespace gw {

GW_REGISTER_COMPONENT(TextMesh)

void TextMesh::describe(TypeBuilder<TextMesh>& t) {
    t.field("text", &TextMesh::text)
        .field("characterSize", &TextMesh::characterSize)
        .field("color", &TextMesh::color)
        .field("centred", &TextMesh::centred)
        .field("faceCamera", &TextMesh::faceCamera)
        .method("SetText", &TextMesh::SetText);
}

void TextMesh::OnEnable() { GraphicsRegistry::join(Engine::current().service<GraphicsRegistry>().texts, this); }

void TextMesh::OnDisable() { GraphicsRegistry::leave(Engine::current().service<GraphicsRegistry>().texts, this); }

} // namespace gw
