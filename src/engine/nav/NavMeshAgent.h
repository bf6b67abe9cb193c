#pragma once
// NavMeshAgent: moves its object over the navigation mesh toward a destination, steering
// around other agents (DetourCrowd). The object's position follows the agent every frame
// (after Update, scaled time) and it turns toward where it goes at angularSpeed.
// Enabled away from any mesh (farther than 1 m across or 2 m up or down), it is not on
// the mesh and does nothing. When the crowd is full it waits for a free slot (logged once)
// and counts as on the mesh meanwhile. A destination off the mesh leads to the nearest
// point it can reach; with no mesh near the destination, SetDestination returns false.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace gw {

class NavMeshAgent : public Component {
    GW_COMPONENT(NavMeshAgent, Component)
public:
    static void describe(TypeBuilder<NavMeshAgent>& t);
    float speed = 3.5f;          // m/s
    float acceleration = 8.0f;   // m/s^2
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;

    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    void setDestination(glm::vec3 target) { SetDestination(target); }
    void Stop() { setIsStopped(true); }
    void Resume() { setIsStopped(false); }
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped);
    void ResetPath();
    bool Warp(glm::vec3 position);

    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const;
    float remainingDistance() const;
    glm::vec3 velocity() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    void ensureRegistered() const;

    std::uint32_t surface_ = 0;  // Navigation surface id; 0: none
    int slot_ = -1;              // crowd index; -1 while waiting or off the mesh
    bool registered_ = false;
    bool waiting_ = false;
    bool waitLogged_ = false;
    bool offMeshLogged_ = false;
    bool stopped_ = false;
    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
    float appliedSpeed_ = -1.0f, appliedAcceleration_ = -1.0f, appliedRadius_ = -1.0f, appliedHeight_ = -1.0f;
};

} // namespace gw
