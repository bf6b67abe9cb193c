#pragma once
// ColliderSize / ColliderSize3: sizes of collider shapes as scene files give them. Reading
// a value that is negative, infinite or not a number refuses the file, naming the object,
// so a broken level never loads half-solid. In code they read and assign like float and
// glm::vec3.

#include "engine/core/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <string>

namespace gw {

struct ColliderSize {
    float value = 0.0f;
    ColliderSize(float v = 0.0f) : value(v) {}
    operator float() const { return value; }
};

struct ColliderSize3 {
    glm::vec3 value{1.0f};
    ColliderSize3(glm::vec3 v = glm::vec3(1.0f)) : value(v) {}
    operator glm::vec3() const { return value; }
};

namespace detail {
// "collider 'Wall' has an impossible size (-1): " style message; the owner comes from ctx.
std::string impossibleSize(FieldContext& ctx, const std::string& what);
bool possibleSize(float v);
}  // namespace detail

template <>
struct FieldTraits<ColliderSize> {
    static std::string name() { return "size (a number >= 0)"; }
    static bool read(const nlohmann::json& j, ColliderSize& out, FieldContext& c, std::string& e) {
        float v = 0.0f;
        if (!FieldTraits<float>::read(j, v, c, e)) return false;
        if (!detail::possibleSize(v)) {
            e = detail::impossibleSize(c, j.dump());
            return false;
        }
        out.value = v;
        return true;
    }
    static void write(const ColliderSize& v, nlohmann::json& j, FieldContext&) { j = v.value; }
};

template <>
struct FieldTraits<ColliderSize3> {
    static std::string name() { return "size (3 numbers >= 0)"; }
    static bool read(const nlohmann::json& j, ColliderSize3& out, FieldContext& c, std::string& e) {
        glm::vec3 v{0.0f};
        if (!FieldTraits<glm::vec3>::read(j, v, c, e)) return false;
        if (!detail::possibleSize(v.x) || !detail::possibleSize(v.y) || !detail::possibleSize(v.z)) {
            e = detail::impossibleSize(c, j.dump());
            return false;
        }
        out.value = v;
        return true;
    }
    static void write(const ColliderSize3& v, nlohmann::json& j, FieldContext& c) { FieldTraits<glm::vec3>::write(v.value, j, c); }
};

} // namespace gw
