/*
 * Keeps one type pointer per name: adding the same type twice changes nothing, while a different
 * type under a taken name is logged and the first stays.
 */
#include "engine/core/ClassDB.h"

#include "engine/core/Log.h"

namespace gw {

void ClassDB::add(const TypeInfo& type) {
    auto [it, inserted] = types_.emplace(type.name, &type);
    if (!inserted && it->second != &type) Log::error("ClassDB: two different types are named '{}'", type.name);
}

const TypeInfo* ClassDB::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

} // namespace gw
