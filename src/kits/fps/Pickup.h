#pragma once
// Pickup: a health or ammunition item taken when the player's capsule enters its trigger.
// Health heals `amount` hit points and calls the mission manager's healthTextanimate();
// ammunition fills the spare rounds of every weapon of the player and calls
// magzinefullanimation(). The item is removed once taken.
//
// Published: Take().

#include "engine/core/Component.h"

#include <string>

namespace gw {

class AudioSource;

class Pickup : public Component {
    GW_COMPONENT(Pickup, Component)
public:
    static void describe(TypeBuilder<Pickup>& t);

    std::string kind = "health";  // "health" or "ammo"
    float amount = 25.f;          // hit points healed
    Ref<AudioSource> audio;
    std::string pickClip;

    bool taken() const { return taken_; }
    void Take();
    void OnTriggerEnter(Collider& other) override;

private:
    bool taken_ = false;
};

} // namespace gw
