#pragma once
// Ref<T>: a generation-checked handle to a GameObject or Component (or an interface a
// component implements). It reads as empty once its target is destroyed, so delayed calls
// and routines that outlive their target find nothing. Copy freely; it is two integers.

#include "engine/core/Object.h"

#include <type_traits>

namespace gw {

Object* lookupObject(ObjectId id); // in the current engine; nullptr when gone

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { if (target) id_ = asObject(target)->id(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* o = lookupObject(id_);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    // Downcast by dynamic type; empty when the target is not a U.
    template <class U>
    Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

private:
    static const Object* asObject(const T* t) {
        if constexpr (std::is_base_of_v<Object, T>) return t;
        else return dynamic_cast<const Object*>(t);
    }
    ObjectId id_;
};

} // namespace gw
