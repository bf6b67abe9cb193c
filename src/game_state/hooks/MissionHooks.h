#pragma once
// MissionHooks: what the first-person character kit calls on the mission manager
// (GP_manager, the component on the object "GP_Manager"). The kit holds a Ref<MissionHooks>
// set in the editor, or looks it up on "GP_Manager" — only while PlayerPref::is_apply_chang
// is true, which means the scene has a mission manager.
//
// All calls happen on the main thread inside frame code; none may throw. Unless stated, a
// call has no precondition on the mission's state: the manager itself ignores what does not
// apply (a mission already over, a scope already up).

#include <string>

namespace gw {

class MissionHooks {
public:
    virtual ~MissionHooks() = default;

    // The player's hit points changed: when the kit's player starts, after every damage and
    // after every heal. `health` is the kit's raw value; any float is accepted (the manager
    // clamps it to 0..100 into PlayerPref::Health).
    virtual void Health(float health) = 0;

    // The first hit taken while PlayerPref::IsPickArmor is true: the kit's player has just
    // set PlayerPref::IsStartArmor (it was false). Starts the armor countdown. While
    // IsPickArmor is true the kit ignores all incoming damage itself.
    virtual void StartArmor() = 0;

    // The player died. The kit sets PlayerPref::IsGameOver at the death and calls this
    // 1 s (scaled time) later. Opens the mission-failed window.
    virtual void GameOver() = 0;

    // Every frame, from the weapon in hand, right after it wrote PlayerPref::BulletLeft
    // (magazine rounds, >= 0) and PlayerPref::Ammo (spare rounds, >= 0).
    virtual void Ammo() = 0;

    // The sights were raised / lowered with the weapon named "Sniper" (Zoom_out also on a
    // reload of "Sniper"). The kit's aiming view then uses PlayerPref::Fov (degrees) as its
    // zoomed field of view, and its look control slows down while PlayerPref::IsZoom.
    virtual void Zoom_in1() = 0;
    virtual void Zoom_out() = 0;

    // Show / hide the HUD crosshair.
    virtual void CrossHairShow() = 0;
    virtual void CrossHairHide() = 0;

    // A grenade was thrown. The kit accepts the grenade button only while
    // PlayerPref::TotalGrenade >= 1; the manager spends one ("TotalGarnade", never below 0).
    virtual void usegarnade() = 0;

    // An enemy died: the caller has already added exactly 1 to PlayerPref::KillEnemy.
    // Statistics, completion test. Call once per death, never for an already dead enemy.
    virtual void KillEnemy() = 0;

    // A hit on a body part left an NPC with 0 or fewer hit points: `shotType` is the part's
    // type text ("HeadShot" on heads). Counted under "Total " + shotType; "HeadShot" also
    // shows the head-shot notice. Any text is accepted, the empty one included.
    virtual void SaveTotalHeadShoot(const std::string& shotType) = 0;

    // A health pickup / an ammunition pickup was taken: shows its notice.
    virtual void healthTextanimate() = 0;
    virtual void magzinefullanimation() = 0;

protected:
    MissionHooks() = default;
    MissionHooks(const MissionHooks&) = default;
    MissionHooks& operator=(const MissionHooks&) = default;
};

} // namespace gw
