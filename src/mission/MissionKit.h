#pragma once
// MissionKit: what the mission components need from the character kit, the cameras and the
// device, gathered in one place so the mission runs (and is tested) headless with stand-ins.
//
// The scene implementation (SceneMissionKit) uses the character kit's player rig: the player
// on "FPS Player", its weapon set (the weapon in hand is its order at CurrentGunIndex), its
// weapon effects, the look control on "FPS Camera", and the cameras. A piece that is missing
// is skipped, as the game's failures are silent.
//
// Every call happens on the main thread inside frame code.

#include "engine/core/EngineService.h"
#include "engine/core/Value.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace gw {

class Engine;
class GameObject;

// Rounds of the weapon in hand, as the quick bullet purchase sees them.
struct WeaponRounds {
    int32_t bulletsLeft = 0;  // in the magazine
    int32_t ammo = 0;         // spare rounds
    int32_t maxAmmo = 0;      // most spare rounds the weapon holds
};

class MissionKit {
public:
    virtual ~MissionKit() = default;

    virtual void healPlayer(float hitPoints) = 0;
    virtual void damagePlayer(float hitPoints) = 0;
    // The kit's explosion effect at a world position.
    virtual void showExplosion(glm::vec3 position) = 0;
    // The weapon in hand (the switcher's order at PlayerPref::CurrentGunIndex); false when
    // there is none.
    virtual bool weaponInHand(WeaponRounds& out) = 0;
    virtual void setSpareRounds(int32_t ammo) = 0;
    // World position of "Main Camera" (the origin when there is none).
    virtual glm::vec3 mainCameraPosition() = 0;
    // The failed look: the main camera's colour grading.
    virtual void setFailedLook(bool on) = 0;
    // Field of view of a camera object, degrees.
    virtual void setCameraFieldOfView(GameObject* camera, float degrees) = 0;
    // Puts "FPS Player" at `position`, turns its look control ("FPS Camera") to `yawDegrees`
    // and gives `lookControl` (that control when null) the pitch limits, degrees.
    virtual void placePlayer(glm::vec3 position, float yawDegrees, float minimumX, float maximumX, GameObject* lookControl) = 0;
    // The device has some network connection.
    virtual bool networkReachable() = 0;
    // The back key went up this frame. On the desktop Escape stands in for the phone's back
    // key, so it pauses as on a phone.
    virtual bool backKeyReleased() = 0;

protected:
    MissionKit() = default;
};

// The kit as the loaded scenes offer it; see the header comment.
class SceneMissionKit : public MissionKit {
public:
    void healPlayer(float hitPoints) override;
    void damagePlayer(float hitPoints) override;
    void showExplosion(glm::vec3 position) override;
    bool weaponInHand(WeaponRounds& out) override;
    void setSpareRounds(int32_t ammo) override;
    glm::vec3 mainCameraPosition() override;
    void setFailedLook(bool on) override;
    void setCameraFieldOfView(GameObject* camera, float degrees) override;
    bool networkReachable() override;
    bool backKeyReleased() override;
    void placePlayer(glm::vec3 position, float yawDegrees, float minimumX, float maximumX, GameObject* lookControl) override;

};

// The engine's link to the kit: the scene kit unless a test installed a stand-in.
class MissionKitLink : public EngineService {
public:
    explicit MissionKitLink(Engine&) {}
    MissionKit& kit() { return installed_ ? *installed_ : scene_; }
    // nullptr: back to the scene kit. The caller keeps the stand-in alive while installed.
    void install(MissionKit* standIn) { installed_ = standIn; }

private:
    SceneMissionKit scene_;
    MissionKit* installed_ = nullptr;
};

// The current engine's kit.
MissionKit& missionKit();

// Calls the first component of `object` that publishes `method`; false when none does.
bool callPublished(GameObject* object, std::string_view method, std::initializer_list<Value> args);

} // namespace gw
