/*
 * Picks one of two fall animations at start and plays it on the object's own Animator. Without an
 * Animator, both the fall and the later switch-off do nothing.
 */
#include "enemies/EnemyDeath.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Random.h"

namespace gw {

GW_REGISTER_COMPONENT(EnemyDeath)

void EnemyDeath::describe(TypeBuilder<EnemyDeath>& t) {
    t.field("anim", &EnemyDeath::anim).method("stopanimation", &EnemyDeath::stopanimation);
}

void EnemyDeath::Start() {
    anim = GetComponent<Animator>();
    const int draw = Random::Range(0, 1000);
    if (anim) anim->Play(draw % 2 == 1 ? "Die forward" : "Die backwards");
}

void EnemyDeath::stopanimation() {
    if (anim) anim->setEnabled(false);
}

} // namespace gw
