/*
 * Answers questions about a component type by walking from its own TypeInfo through the base
 * pointers until they end in null.
 */
#include "engine/core/TypeInfo.h"

namespace gw {

std::string MethodInfo::signature() const {
    std::string s = name + "(";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) s += ", ";
        s += valueKindName(params[i]);
    }
    return s + ")";
}

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    // The most derived type is searched first, so an entry there hides one of the same name in a
    // base.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    // Compares addresses, not names, and a type counts as its own kind.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

} // namespace gw
