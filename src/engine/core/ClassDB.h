#pragma once
// ClassDB: the engine's list of component types by name, for scene files and scripts.
// The engine registers its own types; each game layer has a register function, and the
// app calls them all (src/app/RegisterTypes.cpp).

#include "engine/core/TypeInfo.h"

#include <map>
#include <string>
#include <string_view>

namespace gw {

class ClassDB {
public:
    template <class T>
    void add() { add(T::staticType()); }
    void add(const TypeInfo& type);
    const TypeInfo* find(std::string_view name) const;
    std::size_t size() const { return types_.size(); }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

} // namespace gw
