/*
 * Hands out reusable slots whose generation tells a new occupant from an old one; slot 0 stays
 * reserved so that a default id matches nothing.
 */
#include "engine/core/ObjectDB.h"

namespace gw {

ObjectDB::ObjectDB() { slots_.resize(1); }

ObjectId ObjectDB::add(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    ++live_;
    return {index, slots_[index].generation};
}

void ObjectDB::remove(ObjectId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // After slot 5 at generation 1 is freed, {5, 1} no longer matches.
    ++s.generation;
    free_.push_back(id.index);
    --live_;
}

} // namespace gw
