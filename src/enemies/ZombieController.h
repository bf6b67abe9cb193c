#pragma once
// ZombieController: a decorative zombie. When it starts it plays the state animationName
// on its own animation state machine (an unknown state is logged by the Animator).

#include "engine/core/Component.h"

#include <string>

namespace gw {

class Animator;

class ZombieController : public Component {
    GW_COMPONENT(ZombieController, Component)
public:
    static void describe(TypeBuilder<ZombieController>& t);

    std::string animationName;
    Ref<Animator> anim;

protected:
    void Start() override;
};

} // namespace gw
