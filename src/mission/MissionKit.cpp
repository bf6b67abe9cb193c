/*
 * Carries out mission requests by looking up the player, weapon, camera or engine service again on
 * each call, so no pointer into a scene is kept between calls. A lookup that finds nothing ends
 * that step quietly, and a query then returns false or the origin. Reading and setting rounds both
 * pick the weapon through the shared PlayerPref::CurrentGunIndex, so a gun switch between the two
 * calls makes them act on different weapons. Mission code gets the interface through missionKit(),
 * while callPublished reaches components by method name alone.
 */
#include "mission/MissionKit.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Platform.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/CameraControl.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/MouseLook.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponEffects.h"
#include "kits/fps/WeaponSet.h"

#include <vector>

namespace gw {

namespace {

// Gives null for a missing set, an index outside the list or an empty slot, so callers need one
// test. With three weapons, indices 0 to 2 are looked up while 3 and -1 give null. The sign is
// tested separately because the cast turns a negative index into a huge unsigned one.
Weapon* weaponInHandOf(WeaponSet* set)
{
    if (!set) return nullptr;
    const auto index = static_cast<std::size_t>(PlayerPref::CurrentGunIndex);
    if (PlayerPref::CurrentGunIndex < 0 || index >= set->weapons.size()) return nullptr;
    return set->weapons[index].get();
}

Camera* cameraOf(GameObject* object) { return object ? object->GetComponent<Camera>().get() : nullptr; }

} // namespace

// Components are tried in the object's own order and the first whose type has the method gets the
// call; a later one with the same name is not reached. The result is whatever CallMethod returns,
// and the loop is left at once, so the component list is not walked further after the call.
bool callPublished(GameObject* object, std::string_view method, std::initializer_list<Value> args)
{
    if (!object) return false;
    std::vector<Value> list(args);
    for (const auto& c : object->components())
        if (c->type().findMethod(method)) return c->CallMethod(method, list);
    return false;
}

void SceneMissionKit::healPlayer(float hitPoints)
{
    if (FpsPlayer* player = kit::player()) player->HealPlayer(hitPoints);
}

void SceneMissionKit::damagePlayer(float hitPoints)
{
    if (FpsPlayer* player = kit::player()) player->ApplyDamage(hitPoints, nullptr, false);
}

void SceneMissionKit::showExplosion(glm::vec3 position)
{
    // The player's effects, reached as the kit does: the main camera's control and its player.
    CameraControl* control = kit::cameraControl();
    // Falls back to the kit's own player object when there is no camera control or its playerObj
    // is unset.
    GameObject* player = control && control->playerObj ? control->playerObj.get() : kit::playerObject();
    if (!player) return;
    if (auto effects = player->GetComponent<WeaponEffects>()) effects->ShowExplosion(position);
}

// `out` is written only when a weapon is found; on false it keeps the caller's values.
bool SceneMissionKit::weaponInHand(WeaponRounds& out)
{
    Weapon* weapon = weaponInHandOf(kit::weaponSet());
    if (!weapon) return false;
    out.bulletsLeft = weapon->bulletsLeft;
    out.ammo = weapon->ammo;
    out.maxAmmo = weapon->stats.maxSpare;
    return true;
}

// Replaces the spare count rather than adding to it, and applies no limit here. To add 60 rounds
// to 30 spare, a caller passes 90, having read the current count and maximum through weaponInHand.
void SceneMissionKit::setSpareRounds(int32_t ammo)
{
    if (Weapon* weapon = weaponInHandOf(kit::weaponSet())) weapon->ammo = ammo;
}

glm::vec3 SceneMissionKit::mainCameraPosition()
{
    GameObject* camera = GameObject::Find("Main Camera").get();
    return camera ? camera->transform().position() : glm::vec3(0.0f);
}

void SceneMissionKit::setFailedLook(bool on)
{
    if (Camera* camera = cameraOf(GameObject::Find("Main Camera").get())) camera->SetColorGrading(on);
}

void SceneMissionKit::setCameraFieldOfView(GameObject* camera, float degrees)
{
    if (Camera* c = cameraOf(camera)) c->SetFieldOfView(degrees);
}

// The position, the heading and the limits are applied independently, so a missing player does not
// stop the look control from being set, nor the other way round.
void SceneMissionKit::placePlayer(glm::vec3 position, float yawDegrees, float minimumX, float maximumX, GameObject* lookControl)
{
    GameObject* player = kit::playerObject();
    if (player) {
        player->transform().setPosition(position);
        // The look control takes its heading from the player's body when it starts, which on
        // a scene's first play is after this: turn the body too, not only the look control.
        player->transform().setEulerAngles({0.f, yawDegrees, 0.f});
    }
    GameObject* camera = GameObject::Find("FPS Camera").get();
    // Writes the heading into the look control directly, which covers one that has already started
    // and will not read the body's heading again.
    if (MouseLook* look = camera ? camera->GetComponent<MouseLook>().get() : nullptr) look->rotationY = yawDegrees;
    // The limits go to one object only. If `lookControl` is given but has no MouseLook, they are
    // dropped rather than applied to "FPS Camera"; the yaw above goes to "FPS Camera" in either
    // case.
    GameObject* limitsOn = lookControl ? lookControl : camera;
    if (MouseLook* limits = limitsOn ? limitsOn->GetComponent<MouseLook>().get() : nullptr) {
        limits->minimumX = minimumX;
        limits->maximumX = maximumX;
    }
}

bool SceneMissionKit::networkReachable() { return Engine::current().service<Platform>().networkReachable(); }

bool SceneMissionKit::backKeyReleased()
{
    // Escape is the desktop's stand-in for the phone's back key; both arrive as "back".
    return Engine::current().service<InputActions>().released("back");
}

MissionKit& missionKit() { return Engine::current().service<MissionKitLink>().kit(); }

} // namespace gw
