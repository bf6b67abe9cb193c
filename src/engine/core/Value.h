#pragma once
// Value: one argument of a call by name (scene events, buttons, scripts, delayed calls).
// The kinds are the ones published methods may take: none, bool, int, float, text,
// vector (x,y,z) and an object reference.

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <variant>

namespace gw {

class Object;

enum class ValueKind { None, Bool, Int, Float, Text, Vector, Object };

const char* valueKindName(ValueKind kind);  // "int", "float", ... for messages

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(i) {}
    Value(float f) : v_(f) {}
    Value(double d) : v_(static_cast<float>(d)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(glm::vec3 v) : v_(v) {}
    Value(Ref<Object> r) : v_(r) {}

    ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }

    // Conversions used when a call is bound to a parameter; an int widens to a float.
    bool canConvertTo(ValueKind target) const;
    bool asBool() const { return std::get<bool>(v_); }
    int asInt() const { return std::get<int>(v_); }
    float asFloat() const { return kind() == ValueKind::Int ? static_cast<float>(std::get<int>(v_)) : std::get<float>(v_); }
    const std::string& asText() const { return std::get<std::string>(v_); }
    glm::vec3 asVector() const { return std::get<glm::vec3>(v_); }
    Ref<Object> asObject() const { return std::get<Ref<Object>>(v_); }

    std::string toString() const;

private:
    std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Ref<Object>> v_;
};

} // namespace gw
