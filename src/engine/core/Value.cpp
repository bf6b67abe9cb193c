/*
 * Gives argument values their names, conversion rule and text form. Each switch depends on kind(),
 * which is the variant's index, so the ValueKind enumerators and the variant's alternatives must
 * stay in the same order.
 */
#include "engine/core/Value.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

namespace gw {

const char* valueKindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::None: return "nothing";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::Text: return "text";
    case ValueKind::Vector: return "vector";
    case ValueKind::Object: return "object";
    }
    return "?";
}

bool Value::canConvertTo(ValueKind target) const {
    if (kind() == target) return true;
    // Widening goes one way: an int fits a float, but 2.0 does not fit an int.
    return target == ValueKind::Float && kind() == ValueKind::Int;
}

std::string Value::toString() const {
    switch (kind()) {
    case ValueKind::None: return "";
    case ValueKind::Bool: return asBool() ? "true" : "false";
    case ValueKind::Int: return std::to_string(asInt());
    // Gives the shortest text that reads back as the same float: 0.1, where std::to_string would
    // give 0.100000.
    case ValueKind::Float: return fmt::format("{}", std::get<float>(v_));
    case ValueKind::Text: return asText();
    case ValueKind::Vector: {
        glm::vec3 v = asVector();
        return fmt::format("{},{},{}", v.x, v.y, v.z);
    }
    case ValueKind::Object: {
        Object* o = asObject().get();
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->name();
        // Tells a live object that is not a GameObject from an empty reference.
        return o ? "<object>" : "<none>";
    }
    }
    return "";
}

} // namespace gw
