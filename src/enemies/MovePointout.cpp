/*
 * Moves the object down and up by chaining two tweens, each naming the other half as its
 * completion method. Start begins the downward half.
 */
#include "enemies/MovePointout.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace gw {

GW_REGISTER_COMPONENT(MovePointout)

void MovePointout::describe(TypeBuilder<MovePointout>& t) {
    t.field("from_value", &MovePointout::from_value)
        .field("to_value", &MovePointout::to_value)
        .method("uptodown", &MovePointout::uptodown)
        .method("downtoup", &MovePointout::downtoup)
        .method("updatefunction", &MovePointout::updatefunction);
}

void MovePointout::Start() { uptodown(); }

void MovePointout::bob(float delta, const char* next) {
    // The start height is read afresh for each half: from y = 7 the first goes to 2, the next from
    // 2 back to 7.
    from_value = transform().position().y;
    to_value = from_value + delta;
    ValueTweenArgs a;  // scaled time
    a.from = from_value;
    a.to = to_value;
    a.seconds = kHalfBobSeconds;
    a.onUpdate = "updatefunction";
    a.onComplete = next;
    Tween::ValueTo(*this, a);
}

void MovePointout::uptodown() { bob(-kDrop, "downtoup"); }

void MovePointout::downtoup() { bob(kDrop, "uptodown"); }

void MovePointout::updatefunction(float t) {
    // Only y is replaced, so horizontal moves made during the tween survive.
    glm::vec3 p = transform().position();
    p.y = t;
    transform().setPosition(p);
}

} // namespace gw
