/*
 * Registers each object with the current engine's ObjectDB on construction and releases its slot
 * on destruction; without an engine, lookups return nullptr.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace gw {

Object::Object() {
    if (Engine* e = Engine::currentOrNull()) id_ = e->objects().add(this);
}

Object::~Object() {
    if (Engine* e = Engine::currentOrNull()) e->objects().remove(id_);
}

Object* lookupObject(ObjectId id) {
    Engine* e = Engine::currentOrNull();
    return e ? e->objects().get(id) : nullptr;
}

} // namespace gw
