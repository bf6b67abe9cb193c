/*
 * Passes blast damage from a body part on to the zombie that owns it. Start looks the owner up
 * early, and applyDamage repeats the lookup while the reference is empty.
 */
#include "enemies/Sample.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/ZombieOwner.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game_state/hooks/DescribeHooks.h"

namespace gw {

GW_REGISTER_COMPONENT(Sample)

void Sample::describe(TypeBuilder<Sample>& t) {
    describeBlastDamageHooks(t);
    t.field("ai", &Sample::ai);
}

void Sample::Start() { findZombie(); }

bool Sample::findZombie() {
    // A reference already set, by the scene or an earlier call, is kept and not searched for
    // again.
    if (!ai) ai = zombieOwning(*gameObject());
    if (!ai && !missingLogged_) {
        missingLogged_ = true;
        Log::warning("Sample on '{}': no AI_For_Zombie on the part or above it; blasts do nothing", name());
    }
    return static_cast<bool>(ai);
}

void Sample::applyDamage(float demageamount) {
    if (findZombie()) ai->ApplyDemange(demageamount);
}

} // namespace gw
