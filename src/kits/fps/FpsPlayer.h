#pragma once
// FpsPlayer: the player's hit points, on "FPS Player". Reports to the mission manager:
// Health(hit points) when it starts, after every damage and every heal; while armor is worn
// (PlayerPref::IsPickArmor) damage is ignored and the first such hit starts the armor
// (IsStartArmor, StartArmor()); at death it sets IsGameOver and calls GameOver() 1 s later
// in scaled time (a frozen game delays it).
//
// The use control calls CommandNPC() on the NPC controller within useRange metres straight
// ahead of "Main Camera".
//
// Each damage taken counts in hitsTaken and keeps where it came from (the attacker's
// position then, or the place given by noteBlowFrom() just before a blow that names no
// attacker), for the HUD's hurt flash.
//
// Published: ApplyDamage(float amount, object attacker, bool melee), HealPlayer(float amount),
// GameOverCall() (the delayed step), Use(). Amounts are hit points; a negative or non-finite amount
// is ignored with a log line.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace gw {

class AudioSource;

class FpsPlayer : public Component {
    GW_COMPONENT(FpsPlayer, Component)
public:
    static void describe(TypeBuilder<FpsPlayer>& t);

    float hitPoints = 100.f;
    float maxHitPoints = 100.f;
    float gameOverDelay = 1.f;  // seconds, scaled time
    float useRange = 3.f;       // metres
    Ref<AudioSource> audio;
    std::string hurtClip;
    std::string dieClip;

    void ApplyDamage(float amount, GameObject* attacker, bool melee);
    void HealPlayer(float amount);
    void GameOverCall();
    // The use action: true when it reached an NPC.
    bool Use();

    bool dead() const { return dead_; }
    float lastDamageTime() const { return lastDamageTime_; }
    GameObject* lastAttacker() const { return lastAttacker_.get(); }
    int hitsTaken() const { return hitsTaken_; }
    // Where the next damage comes from, for a blow that names no attacker (a zombie's).
    void noteBlowFrom(glm::vec3 position) {
        blowFrom_ = position;
        blowNoted_ = true;
    }
    // Where the last damage came from; false when it had no attacker (a blast, the clock).
    bool lastAttackFrom(glm::vec3& out) const {
        out = lastAttackFrom_;
        return lastAttackKnown_;
    }

protected:
    void Start() override;
    void Update() override;

private:
    void reportHealth();
    void die();

    bool dead_ = false;
    float lastDamageTime_ = -16.f;
    Ref<GameObject> lastAttacker_;
    int hitsTaken_ = 0;
    glm::vec3 lastAttackFrom_{0.f};
    bool lastAttackKnown_ = false;
    glm::vec3 blowFrom_{0.f};
    bool blowNoted_ = false;
};

} // namespace gw
