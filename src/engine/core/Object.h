#pragma once
// Object: the base of everything a Ref<T> can point at (GameObject, Component).
// Each object holds a slot in the engine's ObjectDB; the slot's generation changes when
// the object dies, so handles taken earlier read as empty instead of dangling.

#include <cstdint>

namespace gw {

struct ObjectId {
    uint32_t index = 0;       // slot in the ObjectDB; 0 is never used
    uint32_t generation = 0;  // generation of the slot when the object was made
    bool valid() const { return index != 0; }
    friend bool operator==(ObjectId a, ObjectId b) { return a.index == b.index && a.generation == b.generation; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Set by Destroy(); the object still exists until the end of the frame.
    bool isDestroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    ObjectId id_;
    bool destroyRequested_ = false;
};

} // namespace gw
