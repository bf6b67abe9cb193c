#pragma once
// HostageHooks: what the kit calls on a hostage (Hostage).

namespace gw {

class HostageHooks {
public:
    virtual ~HostageHooks() = default;

    // The kit's weapon hit any collider under the hostage's root object. The hostage dies and
    // the mission fails; further calls on a dead hostage do nothing.
    virtual void Die() = 0;

    // The kit's NPC damage component: an enemy linked to this hostage (editor data of the
    // damage component) died. Called once per linked death, after GP_manager.KillEnemy().
    virtual void Rescue_hostage() = 0;

protected:
    HostageHooks() = default;
    HostageHooks(const HostageHooks&) = default;
    HostageHooks& operator=(const HostageHooks&) = default;
};

} // namespace gw
