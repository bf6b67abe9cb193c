/*
 * Holds the parts of field reading and method calling that do not depend on the component type:
 * list parsing, argument checks, rotations and the start of a routine by name. The vector and
 * rotation readers go through readVec, which reports a failure by returning false and filling the
 * error text. checkArgs runs before a published method is called, so the argument getters can rely
 * on its result.
 */
#include "engine/core/TypeBuilder.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace gw::detail {

std::string describeJson(const nlohmann::json& j) {
    std::string s = j.dump();
    // Text over 40 characters keeps its first 37 plus three dots, so the shortened form is exactly
    // 40.
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + s;
}

bool readVec(const nlohmann::json& j, float* out, int n, std::string& error) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) {
        error = "expected a list of " + std::to_string(n) + " numbers, got " + describeJson(j);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!j[static_cast<std::size_t>(i)].is_number()) {
            error = "expected a list of " + std::to_string(n) + " numbers, got " + describeJson(j);
            return false;
        }
        float v = j[static_cast<std::size_t>(i)].get<float>();
        if (!std::isfinite(v)) {
            error = "numbers must be finite";
            return false;
        }
        // Numbers are stored as they pass, so after a false return the earlier elements of out may
        // already be replaced.
        out[i] = v;
    }
    return true;
}

bool checkArgs(std::span<const ValueKind> params, std::span<const Value> args, std::string& error) {
    if (params.size() != args.size()) {
        error = "takes " + std::to_string(params.size()) + " argument(s), got " + std::to_string(args.size());
        return false;
    }
    // An int fits a float parameter, so (3) passes for a method taking one float. Positions in the
    // message count from 1.
    for (std::size_t i = 0; i < params.size(); ++i)
        if (!args[i].canConvertTo(params[i])) {
            error = "argument " + std::to_string(i + 1) + " must be " + valueKindName(params[i]) + ", got " +
                    valueKindName(args[i].kind());
            return false;
        }
    return true;
}

RoutineHandle startRoutineByName(Component& c, const char* name, Routine r) {
    return c.StartCoroutine(std::string(name), std::move(r));
}

}  // namespace gw::detail

namespace gw {

bool FieldTraits<glm::quat>::read(const nlohmann::json& j, glm::quat& out, FieldContext&, std::string& e) {
    float v[4];
    if (j.is_array() && j.size() == 3) {
        if (!detail::readVec(j, v, 3, e)) return false;
        out = Transform::fromEuler({v[0], v[1], v[2]});
        return true;
    }
    if (j.is_array() && j.size() == 4) {
        if (!detail::readVec(j, v, 4, e)) return false;
        // The list is x,y,z,w but the constructor takes w first; [0,0,0,1] becomes the identity.
        glm::quat q(v[3], v[0], v[1], v[2]);
        // A length near zero has no direction to normalize, and dividing by it would give unusable
        // numbers.
        if (glm::length(q) < 1e-6f) {
            e = "a quaternion cannot be zero";
            return false;
        }
        out = glm::normalize(q);
        return true;
    }
    e = "expected [x,y,z] Euler degrees or an [x,y,z,w] quaternion, got " + detail::describeJson(j);
    return false;
}

void FieldTraits<glm::quat>::write(const glm::quat& v, nlohmann::json& j, FieldContext&) {
    // The four-number form is read back without a detour through Euler angles.
    j = nlohmann::json::array({v.x, v.y, v.z, v.w});
}

}  // namespace gw
