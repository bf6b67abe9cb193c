#pragma once
// Transform: position, rotation and scale of a GameObject, local to its parent.
// Conventions: metres; +Y up, +Z forward, +X right; Euler angles in degrees, applied
// Z first, then X, then Y. World values are derived from the parent chain on request.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace gw {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject* gameObject() const { return &owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, inactive ones too; "a/b" walks down several levels.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

    void Translate(glm::vec3 delta, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    // Turns +Z toward `target`, keeping `worldUp` up where it can.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    static glm::quat fromEuler(glm::vec3 degrees);
    static glm::vec3 toEuler(glm::quat q);  // each angle in [0, 360)

private:
    GameObject& owner_;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
};

} // namespace gw
