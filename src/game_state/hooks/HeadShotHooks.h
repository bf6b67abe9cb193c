#pragma once
// HeadShotHooks: what the kit's weapon calls on a simple zombie's head collider (HeadShoot)
// when a shot on layer 13 hits it.

namespace gw {

class HeadShotHooks {
public:
    virtual ~HeadShotHooks() = default;

    // Records a head shot ("Total HeadShot", notice) and forwards `demange` hit points (the
    // weapon's damage, >= 0) to the root zombie. Every head hit counts as a head shot, also
    // one that does not kill and one on an already dead zombie whose collider remains.
    virtual void HeadShotf(float demange) = 0;

protected:
    HeadShotHooks() = default;
    HeadShotHooks(const HeadShotHooks&) = default;
    HeadShotHooks& operator=(const HeadShotHooks&) = default;
};

} // namespace gw
