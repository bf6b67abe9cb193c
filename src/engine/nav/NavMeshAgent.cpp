/*
 * Turns calls on an agent into calls on the NavCrowd that Navigation returns for it, addressed by
 * slot_. The code here reads registered_, waiting_ and slot_ but does not assign them; Navigation
 * can, as a friend. SetDestination, setIsStopped and Warp register the agent first, so they also
 * work before its OnEnable. While the agent waits for a slot, its destination is kept in the
 * component and the path queries answer from that.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/Navigation.h"

namespace gw {

GW_REGISTER_COMPONENT(NavMeshAgent)

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t)
{
    t.field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .method("SetDestination", &NavMeshAgent::SetDestination)
        .method("Stop", &NavMeshAgent::Stop)
        .method("Resume", &NavMeshAgent::Resume)
        .method("ResetPath", &NavMeshAgent::ResetPath)
        .method("Warp", &NavMeshAgent::Warp);
}

// Another component's OnEnable may ask before this one's ran (same object, later in the
// list): register on first use so the answer never depends on component order.
void NavMeshAgent::ensureRegistered() const
{
    if (!registered_ && isActiveAndEnabled())
        Engine::current().service<Navigation>().attachAgent(const_cast<NavMeshAgent&>(*this));
}

void NavMeshAgent::OnEnable() { ensureRegistered(); }

void NavMeshAgent::OnDisable()
{
    // findService, unlike service, may give null, so disabling still works when there is no
    // Navigation to detach from.
    if (auto* nav = Engine::current().findService<Navigation>())
        nav->detachAgent(*this);
}

bool NavMeshAgent::SetDestination(glm::vec3 target)
{
    ensureRegistered();
    if (!isOnNavMesh()) {
        // offMeshLogged_ keeps a script that retries every frame from flooding the log.
        if (!offMeshLogged_)
            Log::warning("NavMeshAgent on '{}': SetDestination needs an active agent on a navigation mesh", name());
        offMeshLogged_ = true;
        return false;
    }
    NavCrowd* crowd = Engine::current().service<Navigation>().crowdOf(*this);
    // True here means stored, not reachable: the raw target has not been tested against the mesh
    // yet.
    if (waiting_ || !crowd) {
        // Applied when a slot frees up.
        destination_ = target;
        hasDestination_ = true;
        return true;
    }
    // A refused target leaves destination_ and hasDestination_ as they were.
    if (!crowd->setDestination(slot_, target))
        return false;
    // Read back from the crowd, so destination() can differ from the target passed in.
    destination_ = crowd->destination(slot_);
    hasDestination_ = true;
    return true;
}

void NavMeshAgent::setIsStopped(bool stopped)
{
    ensureRegistered();
    // Stored even without a crowd, so isStopped() answers the same in either case.
    stopped_ = stopped;
    if (NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr)
        crowd->setStopped(slot_, stopped);
}

void NavMeshAgent::ResetPath()
{
    // Cleared before the crowd is looked up, so a destination stored while waiting is dropped too.
    hasDestination_ = false;
    if (NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr)
        crowd->clearDestination(slot_);
}

bool NavMeshAgent::Warp(glm::vec3 position)
{
    ensureRegistered();
    NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr;
    // Without a crowd the object still moves, but false tells the caller that no agent moved with
    // it.
    if (!crowd) {
        transform().setPosition(position);
        return false;
    }
    crowd->warp(slot_, position);
    transform().setPosition(crowd->position(slot_));
    return true;
}

bool NavMeshAgent::hasPath() const
{
    ensureRegistered();
    if (waiting_)
        return hasDestination_;
    NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr;
    return crowd && crowd->hasPath(slot_);
}

bool NavMeshAgent::pathPending() const
{
    ensureRegistered();
    if (waiting_)
        return hasDestination_;
    NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr;
    return crowd && crowd->pathPending(slot_);
}

bool NavMeshAgent::isOnNavMesh() const
{
    ensureRegistered();
    return registered_ && (waiting_ || slot_ >= 0);
}

// Also 0 when there is no crowd, so 0 alone does not prove arrival.
float NavMeshAgent::remainingDistance() const
{
    NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr;
    return crowd ? crowd->remainingDistance(slot_) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const
{
    NavCrowd* crowd = registered_ ? Engine::current().service<Navigation>().crowdOf(*this) : nullptr;
    return crowd ? crowd->velocity(slot_) : glm::vec3(0.0f);
}

} // namespace gw
