/*
 * Computes world position, rotation and scale from local values by recursing through parents up to
 * the root. Nothing world-space is cached, so a parent's change shows at the next read and each
 * read costs a walk up the chain. World setters convert back into the parent's space and store
 * only local values. Hierarchy calls are forwarded to the owning GameObject, which holds the
 * actual links.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace gw {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(owner_.childCount()); }

Transform* Transform::GetChild(int index) const {
    // A negative index becomes a huge unsigned one, which child() answers with nullptr.
    GameObject* c = owner_.child(static_cast<std::size_t>(index));
    return c ? &c->transform() : nullptr;
}

// Takes the first child matching each part and never backtracks: for "a/b" with two children named
// "a", only the first is searched for "b". An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* cur = &owner_;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (std::size_t i = 0; i < cur->childCount() && !next; ++i)
            if (cur->child(i)->name() == part) next = cur->child(i);
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur == &owner_ ? nullptr : &const_cast<GameObject*>(cur)->transform();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

glm::vec3 Transform::localEulerAngles() const { return toEuler(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { localRotation_ = fromEuler(degrees); }

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat world) {
    Transform* p = parent();
    // World is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies per axis and ignores rotation, so it is only approximate when a rotated child
    // sits under a non-uniformly scaled parent.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Applies scale, then rotation, then translation: with scale 2, 90 degrees about Y and
    // position (0, 0, 5), the point (1, 0, 0) becomes (2, 0, 0), (0, 0, -2), then (0, 0, 3).
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::toMat4(localRotation_) *
                      glm::scale(glm::mat4(1.f), localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

// The inverse exists only while no scale in the chain is zero.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

void Transform::Translate(glm::vec3 delta, Space space) {
    if (space == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat q = fromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) localRotation_ = glm::normalize(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    // Normalizing a near-zero axis would yield NaN.
    if (glm::length(axis) < 1e-6f) return;
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) localRotation_ = glm::normalize(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // With the default up, looking straight up or down would leave the cross product near zero, so
    // Z replaces it.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Columns: right, up, forward (+Z forward, +X right).
    glm::vec3 right = glm::normalize(glm::cross(up, dir));
    glm::vec3 realUp = glm::cross(dir, right);
    glm::mat3 m(right, realUp, dir);
    setRotation(glm::quat_cast(m));
}

glm::quat Transform::fromEuler(glm::vec3 d) {
    glm::quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::toEuler(glm::quat q) {
    // Inverse of fromEuler (R = Ry * Rx * Rz).
    glm::mat3 m = glm::toMat3(glm::normalize(q));
    // m[col][row]; for R = Ry Rx Rz: R[2][1] (row 1, col 2) = -sin(x)
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin returns NaN.
    sx = std::fmax(-1.f, std::fmin(1.f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, Y and Z turn about the same line, so Z is set to 0 and Y carries
        // both: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.f);
        if (r < 0) r += 360.f;
        // Keeps a tiny negative angle from reading as almost 360; -30 still becomes 330.
        if (r >= 360.f - 1e-4f) r = 0.f;
        return r;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

} // namespace gw
