#pragma once
// Rigidbody: makes the colliders on its object move with the simulation (thrown grenades,
// debris). Kinematic bodies follow their transform instead. Units: kg, m/s.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace gw {

enum class ForceMode { Force, Impulse, VelocityChange };

class Rigidbody : public Component {
    GW_COMPONENT(Rigidbody, Component)
public:
    static void describe(TypeBuilder<Rigidbody>& t);
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    // Force is applied over one fixed step; Impulse at once; VelocityChange ignores mass.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void refreshColliders();
};

} // namespace gw
