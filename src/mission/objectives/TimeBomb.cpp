/*
 * Runs a bomb's countdown and its defusing by gaze. Update advances the clock and then casts the
 * view ray, which starts or stops a tween on defusetime; the tween reports through
 * UpdateDefusingBomb and finishes in EndDefusingBomb. IsStartDufusingBomp marks a running attempt,
 * and IsDifuseBump ends both the clock and the ray for good. The tween and the delayed calls find
 * their methods by the names registered in describe.
 */
#include "mission/objectives/TimeBomb.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game_state/PlayerPref.h"
#include "kits/minimap/MinimapItem.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>

namespace gw {

GW_REGISTER_COMPONENT(TimeBomb)

void TimeBomb::describe(TypeBuilder<TimeBomb>& t)
{
    t.field("TxtTimeBump", &TimeBomb::TxtTimeBump)
        .field("Bar", &TimeBomb::Bar)
        .field("RemainingTime", &TimeBomb::RemainingTime)
        .field("defusetime", &TimeBomb::defusetime)
        .field("IsStartDufusingBomp", &TimeBomb::IsStartDufusingBomp)
        .field("IsDifuseBump", &TimeBomb::IsDifuseBump)
        .field("AsBombDifuse", &TimeBomb::AsBombDifuse)
        .field("aSource", &TimeBomb::aSource)
        .field("SparkEffect", &TimeBomb::SparkEffect)
        .field("TxtDiffuse", &TimeBomb::TxtDiffuse)
        .field("MMIcon", &TimeBomb::MMIcon);
    t.method("settime", &TimeBomb::settime)
        .method("StartDefusingBomb", &TimeBomb::StartDefusingBomb)
        .method("UpdateDefusingBomb", &TimeBomb::UpdateDefusingBomb)
        .method("EndDefusingBomb", &TimeBomb::EndDefusingBomb)
        .method("EndBomb", &TimeBomb::EndBomb);
}

std::string TimeBomb::formatCountdown(float remainingSeconds)
{
    // The negated test also catches not-a-number, which fails every comparison.
    if (!(remainingSeconds > 0.f)) remainingSeconds = 0.f;
    // Rounding before the split keeps the seconds below 60: 59.5 becomes 60 and shows "01:00", and
    // 125.4 shows "02:05".
    const auto whole = static_cast<int64_t>(std::round(static_cast<double>(remainingSeconds)));
    const int64_t mins = whole / 60;
    const int64_t secs = whole % 60;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(mins) + ":" + two(secs);
}

bool TimeBomb::dashesFor(float t, std::string& out)
{
    // The negated comparison rejects not-a-number as well as negatives, before the cast to an
    // unsigned size. A value of 5.9 gives five dashes.
    if (!(t >= 0.f) || t >= 7.f) return false;
    out.assign(static_cast<std::size_t>(t), '-');
    return true;
}

void TimeBomb::Start()
{
    timer = 0.f;
    camera_ = GameObject::Find("Weapon Camera");
    if (!camera_) Log::warning("Bomb '{}' {}", gameObject()->name(), kNoCameraMessage);
    // Until this call comes, RemainingTime keeps its field value. The timer is already running and
    // is not reset, so the short delay counts against the bomb's time.
    Invoke("settime", kSetTimeSeconds);
}

// DefuseBombTime is in minutes: 2 gives 120 seconds.
void TimeBomb::settime() { RemainingTime = static_cast<float>(PlayerPref::DefuseBombTime) * 60.f; }

void TimeBomb::Update()
{
    // Looks at temp from the previous frame. On the first frame it is still 0, but showCountdown
    // overwrites the label later in the same update.
    if (temp <= 0.f)
        if (TextMesh* t = TxtTimeBump.get()) t->SetText(formatCountdown(0.f));
    // Once defused, the timer stands still and no further ray is cast, so defusing cannot start
    // again.
    if (IsDifuseBump) return;
    timer += Time::deltaTime();
    temp = RemainingTime - timer;
    showCountdown();
    lookForDefusing();
}

void TimeBomb::showCountdown()
{
    // Uses the same clamp and rounding as formatCountdown, so the minutes and seconds fields agree
    // with the label.
    const auto whole = static_cast<int64_t>(std::round(static_cast<double>(temp > 0.f ? temp : 0.f)));
    minutes = static_cast<float>(whole / 60);
    seconds = static_cast<float>(whole % 60);
    if (TextMesh* t = TxtTimeBump.get()) t->SetText(formatCountdown(temp));
}

// The collider may sit on a child object, so the parents are climbed until this bomb's object is
// found. This tells one bomb from another with the same tag.
bool TimeBomb::isMine(const Collider& hit) const
{
    for (const GameObject* o = hit.gameObject(); o; o = o->parent())
        if (o == gameObject()) return true;
    return false;
}

void TimeBomb::lookForDefusing()
{
    GameObject* cam = camera_.get();
    if (!cam) return;
    const glm::vec3 from = cam->transform().position();
    // Measured to the bomb's origin, whereas the ray stops at a collider's surface, so the two
    // limits are separate tests.
    cameraDistance_ = glm::distance(from, transform().position());
    RaycastHit hit;
    // A ray that hits nothing returns before the stop below, so a running tween carries on.
    if (!Physics::Raycast(from, cam->transform().forward(), hit, kRayLength)) return;
    const Collider* collider = hit.collider.get();
    const bool onThisBomb = collider && collider->gameObject()->CompareTag("timeBomb") && isMine(*collider);
    if (onThisBomb && cameraDistance_ < kDefuseDistance) {
        // The tween is already running; without this return each frame would start another one.
        if (IsStartDufusingBomp) return;
        IsStartDufusingBomp = true;
        // The bar shows where defusing starts (six dashes from fresh) before the first step
        // of the tween has taken any of it off.
        UpdateDefusingBomb(defusetime);
        ValueTweenArgs args;
        // UpdateDefusingBomb keeps writing defusetime, so a resumed attempt starts from the value
        // reached. A fresh 6 runs to 1 in 3 s; stopped at 4, it later runs from 4 to 1 in 2 s.
        args.from = defusetime;
        args.to = 1.f;
        args.seconds = defusetime * 0.5f;
        args.time = TweenTime::Scaled;
        args.onUpdate = "UpdateDefusingBomb";
        args.onComplete = "EndDefusingBomb";
        defusing_ = Tween::ValueTo(*this, args);
        return;
    }
    // Reached only when the ray hit something else or the bomb is out of range. The handle is
    // cleared and the flag dropped so that the next look can start a new tween.
    if (IsStartDufusingBomp) {
        Tween::Stop(defusing_);
        defusing_ = 0;
        IsStartDufusingBomp = false;
    }
}

void TimeBomb::UpdateDefusingBomb(float t)
{
    // Stored even when no dashes are drawn, because this is the progress a later attempt resumes
    // from.
    defusetime = t;
    std::string dashes;
    if (dashesFor(t, dashes))
        if (TextMesh* b = Bar.get()) b->SetText(dashes);
}

void TimeBomb::EndDefusingBomb()
{
    defusing_ = 0;
    // Raised before the banner and the mission check, so the banner shows the total including this
    // bomb.
    PlayerPref::ExtraTask_achivement += 1;
    if (GameObject* gp = GameObject::Find("GP_Manager").get()) {
        if (GP_animation* banner = gp->GetComponent<GP_animation>().get())
            banner->ExtraTaskCompleteShow("Diffuse Bomb  " + std::to_string(PlayerPref::ExtraTask_achivement) + "/" +
                                          std::to_string(PlayerPref::TotalExtraTask));
        if (GP_manager* m = gp->GetComponent<GP_manager>().get()) m->CheckMissionCompleteCondition();
    }
    if (AudioSource* s = AsBombDifuse.get()) s->Play();
    if (AudioSource* own = GetComponent<AudioSource>().get()) own->setEnabled(false);
    // From the next Update on, this keeps showCountdown from writing over the "STOP" label set
    // below.
    IsDifuseBump = true;
    if (TextMesh* t = TxtTimeBump.get()) t->SetText("STOP");
    if (TextMesh* b = Bar.get()) b->SetText("");
    if (GameObject* s = SparkEffect.get()) s->SetActive(true);
    if (PlayerPref::is_apply_chang) removeIcon();
    // Leaves "STOP" and the sparks visible for two seconds before EndBomb clears them.
    Invoke("EndBomb", kEndBombSeconds);
}

void TimeBomb::removeIcon()
{
    MinimapItem* icon = MMIcon.get();
    if (!icon) return;
    icon->HideItem();
    icon->RemoveItem();
    // An icon on the bomb's own object goes alone: the bomb stays to show its label.
    if (icon->gameObject() == gameObject()) Destroy(icon, kIconRemoveSeconds);
    else Destroy(icon->gameObject(), kIconRemoveSeconds);
}

// Swaps the sparks and the timer label for the TxtDiffuse object.
void TimeBomb::EndBomb()
{
    if (GameObject* d = TxtDiffuse.get()) d->SetActive(true);
    if (GameObject* s = SparkEffect.get()) s->SetActive(false);
    if (TextMesh* t = TxtTimeBump.get()) t->SetText("");
}

} // namespace gw
