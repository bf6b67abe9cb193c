#pragma once
// TimeBomb: a bomb with a countdown ("mm:ss" on TxtTimeBump) that the player defuses by
// looking at it: while a ray of kRayLength metres from "Weapon Camera" along its view hits a
// collider tagged "timeBomb" belonging to this bomb, and the camera is closer than
// kDefuseDistance, `defusetime` tweens down to 1 over defusetime × 0.5 s (scaled time), shown as
// dashes on Bar. Looking at anything else stops it where it was; looking back resumes from
// there. Nothing hit changes nothing. A defused bomb counts one extra task.
//
// Without a "Weapon Camera" in the scene the bomb cannot be defused (logged once).

#include "engine/core/Component.h"
#include "engine/tween/TweenService.h"

#include <string>

namespace gw {

class AudioSource;
class Collider;
class MinimapItem;
class TextMesh;

class TimeBomb : public Component {
    GW_COMPONENT(TimeBomb, Component)
public:
    static void describe(TypeBuilder<TimeBomb>& t);

    static constexpr float kRayLength = 5.f;        // metres
    static constexpr float kDefuseDistance = 6.f;   // metres, camera to bomb, exclusive
    static constexpr float kSetTimeSeconds = 0.05f;  // scaled time
    static constexpr float kEndBombSeconds = 2.f;    // scaled time
    static constexpr float kIconRemoveSeconds = 1.f; // scaled time
    static constexpr const char* kNoCameraMessage = "has no \"Weapon Camera\" to measure from and cannot be defused";

    Ref<TextMesh> TxtTimeBump;
    Ref<TextMesh> Bar;
    float RemainingTime = 5.f;  // seconds
    float timer = 0.f, temp = 0.f, minutes = 0.f, seconds = 0.f;
    float defusetime = 6.f;
    bool IsStartDufusingBomp = false;
    bool IsDifuseBump = false;
    Ref<AudioSource> AsBombDifuse, aSource;
    Ref<GameObject> SparkEffect, TxtDiffuse;
    Ref<MinimapItem> MMIcon;

    void settime();
    void StartDefusingBomb() { IsStartDufusingBomp = true; }
    void UpdateDefusingBomb(float t);
    void EndDefusingBomb();
    void EndBomb();

    // "mm:ss" of a remaining time in seconds: rounded to whole seconds, then split; 0 and
    // below (and not-a-number) show "00:00".
    static std::string formatCountdown(float remainingSeconds);
    // The dashes of a defusing value: its whole part, 0 to 6; other values give no text.
    static bool dashesFor(float t, std::string& out);

protected:
    void Start() override;
    void Update() override;

private:
    void showCountdown();
    void lookForDefusing();
    bool isMine(const Collider& hit) const;
    void removeIcon();

    Ref<GameObject> camera_;
    float cameraDistance_ = 0.f;
    TweenHandle defusing_ = 0;
};

} // namespace gw
