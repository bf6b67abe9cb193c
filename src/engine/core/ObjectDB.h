#pragma once
// ObjectDB: slot table behind Ref<T>. Lookups are O(1) and never touch freed memory:
// a slot freed by a dying object bumps its generation, so old handles stop matching.

#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace gw {

class ObjectDB {
public:
    ObjectDB();
    ObjectId add(Object* object);
    void remove(ObjectId id);
    // The live object with this id, or nullptr.
    Object* get(ObjectId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::size_t live_ = 0;
};

} // namespace gw
