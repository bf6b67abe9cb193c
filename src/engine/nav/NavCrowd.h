#pragma once
// NavCrowd: the moving agents on one NavMesh, on DetourCrowd. Steering runs at a fixed
// rate below the frame rate (stepSeconds, scaled time); between two steering steps the
// positions handed out are interpolated, so agents still move smoothly every frame (they
// trail the simulation by at most one step).
// Capacity: kCapacity agents; addAgent() refuses more and the caller queues them.

#include "engine/nav/NavMesh.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class dtCrowd;

namespace gw {

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;         // metres per second
    float acceleration = 8.0f;  // metres per second squared
    float stoppingDistance = 0.0f;
};

class NavCrowd {
public:
    static constexpr int kCapacity = 512;
    static constexpr float kDefaultStepSeconds = 1.0f / 20.0f;

    explicit NavCrowd(NavMesh& mesh, float stepSeconds = kDefaultStepSeconds);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    NavMesh& mesh() const { return mesh_; }
    bool valid() const { return crowd_ != nullptr; }

    // Places an agent at the mesh point nearest `position` (within NavMesh::kOnMesh*).
    // Returns its index, or -1 when the crowd is full (full() tells) or the point is off the mesh.
    int addAgent(const glm::vec3& position, const NavAgentParams& params);
    void removeAgent(int agent);
    bool full() const;
    int activeCount() const;

    void setParams(int agent, const NavAgentParams& params);
    // Asks for a path to the mesh point nearest `target`. False (and the agent keeps
    // still) when no mesh is near the target. An unreachable target leads to the nearest
    // reachable point.
    bool setDestination(int agent, const glm::vec3& target);
    void clearDestination(int agent);
    // A stopped agent brakes to a halt and keeps its path; resuming follows it again.
    void setStopped(int agent, bool stopped);
    bool stopped(int agent) const;
    void warp(int agent, const glm::vec3& position);

    // Advances scaled time by `seconds`: runs as many steering steps as are due.
    void advance(float seconds);
    // One steering step of exactly `seconds`; positions then interpolate from the step before.
    void step(float seconds);

    glm::vec3 position(int agent) const;  // interpolated
    glm::vec3 velocity(int agent) const;
    glm::vec3 destination(int agent) const;
    bool hasPath(int agent) const;        // a path is being followed or is being planned
    bool pathPending(int agent) const;
    float remainingDistance(int agent) const;  // straight-line to the path's end, metres

private:
    struct Slot {
        bool used = false;
        bool stopped = false;
        NavAgentParams params;
        glm::vec3 previous{0.0f};
        glm::vec3 destination{0.0f};
        bool hasDestination = false;
    };

    void applyParams(int agent);
    bool live(int agent) const;

    NavMesh& mesh_;
    dtCrowd* crowd_ = nullptr;
    float stepSeconds_;
    float accumulated_ = 0.0f;
    std::vector<Slot> slots_;
};

} // namespace gw
