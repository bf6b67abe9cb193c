#pragma once
// EnemyDeath: a body that falls when it appears. When it starts it plays "Die forward" or
// "Die backwards" on its own animation state machine, chosen by a whole number drawn from
// 0 to 999 (odd: forward). stopanimation() switches the state machine off (scene events).

#include "engine/core/Component.h"

namespace gw {

class Animator;

class EnemyDeath : public Component {
    GW_COMPONENT(EnemyDeath, Component)
public:
    static void describe(TypeBuilder<EnemyDeath>& t);

    Ref<Animator> anim;

    void stopanimation();

protected:
    void Start() override;
};

} // namespace gw
