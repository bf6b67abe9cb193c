/*
 * Switches on the objects of Allbarrels in list order, one for each call that comes due.
 * GenerateBarrelaftersometime() only queues berrelsgenerate() by name, and the shared index t,
 * moved when the delay is over, decides which barrel is next.
 */
#include "enemies/explosivesgenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game_state/hooks/DescribeHooks.h"

namespace gw {

GW_REGISTER_COMPONENT(explosivesgenerator)

void explosivesgenerator::describe(TypeBuilder<explosivesgenerator>& b) {
    describeBarrelGeneratorHooks(b);
    b.field("Allbarrels", &explosivesgenerator::Allbarrels)
        .field("t", &explosivesgenerator::t)
        .field("TimeToRegenerate", &explosivesgenerator::TimeToRegenerate)
        .method("berrelsgenerate", &explosivesgenerator::berrelsgenerate);
}

void explosivesgenerator::Start() { TimeToRegenerate = kRegenerateSeconds; }

void explosivesgenerator::GenerateBarrelaftersometime() {
    Log::line("exlosiveeeeeeeeeee");
    // The text must match the name published in describe().
    Invoke("berrelsgenerate", TimeToRegenerate);
}

void explosivesgenerator::berrelsgenerate() {
    // Signed, so an empty list gives count - 1 = -1 and ends in the early return with t = 0.
    const auto count = static_cast<int32_t>(Allbarrels.size());
    // t stops at the end of the list: calls after it is used up change nothing.
    if (t >= count - 1) {
        t = count > 0 ? count - 1 : 0;
        return;
    }
    // With three barrels t goes 0, 1, 2 and then stays at 2. It moves before the null check, so a
    // missing barrel uses up its turn.
    t += 1;
    const Ref<GameObject>& barrel = Allbarrels[static_cast<std::size_t>(t)];
    if (!barrel) {
        Log::warning("explosivesgenerator on '{}': barrel {} is gone; none brought back", name(), t);
        return;
    }
    barrel->SetActive(true);
}

} // namespace gw
