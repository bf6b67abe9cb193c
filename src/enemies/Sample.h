#pragma once
// Sample: a body part of a simple zombie that the kit's explosions reach. applyDamage()
// forwards the blast's hit points to the AI_For_Zombie of the zombie the part belongs to:
// the nearest one at or above the part, which is the root's for a zombie standing alone.
// Without a zombie above it the blast is ignored (logged once).

#include "engine/core/Component.h"
#include "game_state/hooks/BlastDamageHooks.h"

namespace gw {

class AI_For_Zombie;

class Sample : public Component, public BlastDamageHooks {
    GW_COMPONENT(Sample, Component)
public:
    static void describe(TypeBuilder<Sample>& t);

    Ref<AI_For_Zombie> ai;

    void applyDamage(float demageamount) override;

protected:
    void Start() override;

private:
    bool findZombie();
    bool missingLogged_ = false;
};

} // namespace gw
