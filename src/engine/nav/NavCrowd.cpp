/*
 * Steers agents over a NavMesh by wrapping one dtCrowd and keeping a Slot of its own beside each
 * Detour agent, under the same index. Requests such as setDestination() are handed to Detour at
 * once but take effect in the next step(). advance() turns frame time into fixed steps and leaves
 * a remainder in accumulated_, which position() uses to blend between the last two simulated
 * positions. Detour owns the current position and velocity; the slot owns the wanted parameters,
 * the stopped flag and the last destination.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

// How far from a requested destination the mesh is searched, metres.
constexpr float kDestinationHorizontal = 4.0f;
constexpr float kDestinationVertical = 8.0f;
// Distance under which an agent counts as arrived (with no stopping distance), metres.
constexpr float kArriveEpsilon = 0.05f;
// The crowd is initialised with this limit, so every radius passed to Detour later is clamped to
// it.
constexpr float kMaxAgentRadius = 2.0f;

glm::vec3 vec(const float* v) { return {v[0], v[1], v[2]}; }

} // namespace

// The step is kept at 1 ms or more because advance() subtracts it in a loop and position() divides
// by it. If Detour cannot be set up, crowd_ stays null, valid() is false, and live() turns the
// per-agent calls into no-ops.
NavCrowd::NavCrowd(NavMesh& mesh, float stepSeconds)
    : mesh_(mesh), stepSeconds_(std::max(stepSeconds, 1e-3f)), slots_(kCapacity)
{
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(kCapacity, kMaxAgentRadius, mesh.detour())) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    // One avoidance set-up for every agent: the adaptive sampler at medium quality.
    dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &p);
    // Agents get a copy of the mesh's own filter, so steering and NavMesh queries agree on which
    // polygons can be walked.
    dtQueryFilter* filter = crowd_->getEditableFilter(0);
    *filter = mesh.filter();
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

// The guard in front of every per-agent call: a bad index, a removed agent and a crowd that failed
// to initialise all read as not live.
bool NavCrowd::live(int agent) const
{
    return crowd_ && agent >= 0 && agent < kCapacity && slots_[static_cast<std::size_t>(agent)].used;
}

bool NavCrowd::full() const { return activeCount() >= kCapacity; }

int NavCrowd::activeCount() const
{
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

int NavCrowd::addAgent(const glm::vec3& position, const NavAgentParams& params)
{
    if (!crowd_)
        return -1;
    glm::vec3 onMesh;
    const glm::vec3 ext(NavMesh::kOnMeshHorizontal, NavMesh::kOnMeshVertical, NavMesh::kOnMeshHorizontal);
    if (!mesh_.nearestPoint(position, ext, onMesh))
        return -1;
    dtCrowdAgentParams ap{};
    ap.radius = std::clamp(params.radius, 0.0f, kMaxAgentRadius);
    ap.height = std::max(params.height, 0.01f);
    ap.maxAcceleration = std::max(params.acceleration, 0.0f);
    ap.maxSpeed = std::max(params.speed, 0.0f);
    // Both ranges grow with the radius: 0.5 m gives 6 m for neighbours and walls and 15 m for path
    // shortcuts. applyParams() repeats these factors, so change them together.
    ap.collisionQueryRange = ap.radius * 12.0f;
    ap.pathOptimizationRange = ap.radius * 30.0f;
    ap.separationWeight = 2.0f;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                     DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    const float p[3] = {onMesh.x, onMesh.y, onMesh.z};
    int idx = crowd_->addAgent(p, &ap);
    if (idx < 0)
        return -1;
    // Detour's index is also the slot index; both sides hold kCapacity entries. The reset clears
    // what an earlier agent left, and previous starts at the spawn point so that the first blend
    // does not slide in from the origin.
    Slot& s = slots_[static_cast<std::size_t>(idx)];
    s = Slot{};
    s.used = true;
    s.params = params;
    s.previous = onMesh;
    return idx;
}

void NavCrowd::removeAgent(int agent)
{
    if (!live(agent))
        return;
    crowd_->removeAgent(agent);
    slots_[static_cast<std::size_t>(agent)] = Slot{};
}

void NavCrowd::setParams(int agent, const NavAgentParams& params)
{
    if (!live(agent))
        return;
    slots_[static_cast<std::size_t>(agent)].params = params;
    applyParams(agent);
}

// Starts from Detour's current parameters so that those with no counterpart in NavAgentParams,
// such as the separation weight and update flags, survive. A stopped agent gets top speed 0 and
// keeps its path; a speed set meanwhile waits in the slot until it resumes.
void NavCrowd::applyParams(int agent)
{
    const Slot& s = slots_[static_cast<std::size_t>(agent)];
    dtCrowdAgentParams ap = crowd_->getAgent(agent)->params;
    ap.radius = std::clamp(s.params.radius, 0.0f, kMaxAgentRadius);
    ap.height = std::max(s.params.height, 0.01f);
    ap.maxAcceleration = std::max(s.params.acceleration, 0.0f);
    ap.maxSpeed = s.stopped ? 0.0f : std::max(s.params.speed, 0.0f);
    ap.collisionQueryRange = ap.radius * 12.0f;
    ap.pathOptimizationRange = ap.radius * 30.0f;
    crowd_->updateAgentParameters(agent, &ap);
}

bool NavCrowd::setDestination(int agent, const glm::vec3& target)
{
    if (!live(agent))
        return false;
    glm::vec3 onMesh;
    NavPolyRef ref = 0;
    const glm::vec3 ext(kDestinationHorizontal, kDestinationVertical, kDestinationHorizontal);
    if (!mesh_.nearestPoint(target, ext, onMesh, &ref))
        return false;
    const float p[3] = {onMesh.x, onMesh.y, onMesh.z};
    // This only files the request; the path is planned during later crowd updates, and
    // pathPending() is true until then. The slot is written after Detour accepts, so a refused
    // target leaves the earlier destination in place.
    if (!crowd_->requestMoveTarget(agent, ref, p))
        return false;
    Slot& s = slots_[static_cast<std::size_t>(agent)];
    s.destination = onMesh;
    s.hasDestination = true;
    return true;
}

void NavCrowd::clearDestination(int agent)
{
    if (!live(agent))
        return;
    crowd_->resetMoveTarget(agent);
    slots_[static_cast<std::size_t>(agent)].hasDestination = false;
}

void NavCrowd::setStopped(int agent, bool stopped)
{
    if (!live(agent) || slots_[static_cast<std::size_t>(agent)].stopped == stopped)
        return;
    slots_[static_cast<std::size_t>(agent)].stopped = stopped;
    applyParams(agent);
}

bool NavCrowd::stopped(int agent) const { return live(agent) && slots_[static_cast<std::size_t>(agent)].stopped; }

void NavCrowd::warp(int agent, const glm::vec3& position)
{
    if (!live(agent))
        return;
    glm::vec3 onMesh;
    NavPolyRef ref = 0;
    const glm::vec3 ext(NavMesh::kOnMeshHorizontal, NavMesh::kOnMeshVertical, NavMesh::kOnMeshHorizontal);
    // Off the mesh the warp is dropped and the agent stays where it was.
    if (!mesh_.nearestPoint(position, ext, onMesh, &ref))
        return;
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent);
    const float p[3] = {onMesh.x, onMesh.y, onMesh.z};
    // The corridor and the cached wall segments describe the old place, and the old velocity would
    // carry the agent on from the new one, so all are reset.
    ag->corridor.reset(ref, p);
    ag->boundary.reset();
    dtVcopy(ag->npos, p);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    Slot& s = slots_[static_cast<std::size_t>(agent)];
    // Without this, position() would glide from the old place to the new one instead of jumping.
    s.previous = onMesh;
    // The corridor reset threw the path away, so it is asked for again from the new place.
    if (s.hasDestination)
        setDestination(agent, s.destination);
}

void NavCrowd::advance(float seconds)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative time.
    if (!crowd_ || !(seconds > 0.0f))
        return;
    accumulated_ += seconds;
    // Never more than a few catch-up steps in one frame: a long hitch must not stall it.
    int steps = 0;
    // With a 0.05 s step, a 0.12 s frame runs two steps and keeps 0.02 s for the next.
    while (accumulated_ >= stepSeconds_ && steps < 4) {
        step(stepSeconds_);
        accumulated_ -= stepSeconds_;
        ++steps;
    }
    // Drops the whole steps that were not run and keeps the fraction: a 0.33 s hitch runs four
    // steps, and of the remaining 0.13 s only 0.03 s stays. This keeps the blend factor in
    // position() below 1.
    if (accumulated_ >= stepSeconds_)
        accumulated_ = std::fmod(accumulated_, stepSeconds_);
}

void NavCrowd::step(float seconds)
{
    if (!crowd_)
        return;
    // Positions must be saved before the update moves them, as they are the start of the next
    // blend.
    for (int i = 0; i < kCapacity; ++i) {
        if (slots_[static_cast<std::size_t>(i)].used)
            slots_[static_cast<std::size_t>(i)].previous = vec(crowd_->getAgent(i)->npos);
    }
    crowd_->update(seconds, nullptr);
}

glm::vec3 NavCrowd::position(int agent) const
{
    if (!live(agent))
        return glm::vec3(0.0f);
    // With 0.02 s left over from a 0.05 s step, alpha is 0.4: the agent is shown 40% of the way
    // from the previous position to the current one.
    const float alpha = std::clamp(accumulated_ / stepSeconds_, 0.0f, 1.0f);
    const glm::vec3 now = vec(crowd_->getAgent(agent)->npos);
    const glm::vec3& before = slots_[static_cast<std::size_t>(agent)].previous;
    return before + (now - before) * alpha;
}

glm::vec3 NavCrowd::velocity(int agent) const
{
    return live(agent) ? vec(crowd_->getAgent(agent)->vel) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::destination(int agent) const
{
    return live(agent) ? slots_[static_cast<std::size_t>(agent)].destination : glm::vec3(0.0f);
}

bool NavCrowd::pathPending(int agent) const
{
    if (!live(agent))
        return false;
    const unsigned char st = crowd_->getAgent(agent)->targetState;
    return st == DT_CROWDAGENT_TARGET_REQUESTING || st == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           st == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Also returns 0 while a path is pending or has failed, so 0 alone does not mean arrival;
// hasPath() checks for a pending path first.
float NavCrowd::remainingDistance(int agent) const
{
    if (!live(agent))
        return 0.0f;
    const dtCrowdAgent* ag = crowd_->getAgent(agent);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return 0.0f;
    // Along the visible corners, then straight on to the end of the corridor.
    glm::vec3 at = vec(ag->npos);
    float d = 0.0f;
    for (int i = 0; i < ag->ncorners; ++i) {
        glm::vec3 c = vec(&ag->cornerVerts[i * 3]);
        d += glm::distance(at, c);
        at = c;
    }
    // Detour keeps only the next few corners, so on a long path this last leg cuts straight across
    // the bends and the sum can fall short of the walking distance. When the last corner is the
    // target, it adds 0.
    d += glm::distance(at, vec(ag->corridor.getTarget()));
    return d;
}

bool NavCrowd::hasPath(int agent) const
{
    if (!live(agent))
        return false;
    if (pathPending(agent))
        return true;
    const dtCrowdAgent* ag = crowd_->getAgent(agent);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return false;
    const Slot& s = slots_[static_cast<std::size_t>(agent)];
    // stoppingDistance matters only for this answer; it is not passed to Detour and does not brake
    // the agent.
    return remainingDistance(agent) > std::max(s.params.stoppingDistance, kArriveEpsilon);
}

} // namespace gw
