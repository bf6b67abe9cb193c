#pragma once
// KitLinks: how the kit reaches the game and the rest of the player rig. The mission manager
// is looked up on "GP_Manager" only while PlayerPref::is_apply_chang is set (the scene has a
// mission manager); every lookup answers nullptr when the object or component is missing, and
// the caller skips its call.

#include "engine/core/GameObject.h"

#include <string>

namespace gw {

class AudioSource;
class CameraControl;
class FpsPlayer;
class MissionHooks;
class NpcRegistry;
class PlayerMovement;
class WeaponSet;

namespace kit {

inline constexpr int kNpcLayer = 13;      // NPC bodies, hostages, computers
inline constexpr int kBomberLayer = 23;   // suicide bombers
inline constexpr int kPlayerLayer = 8;    // the player's capsule and lean object
inline constexpr int kScopeLayer = 22;    // the weapon while the scope is up
inline constexpr int kIgnoreRaycastLayer = 2;

MissionHooks* missionHooks();
CameraControl* cameraControl();   // on "Main Camera"
FpsPlayer* player();              // on "FPS Player"
PlayerMovement* playerMovement(); // on "FPS Player"
GameObject* playerObject();      // "FPS Player"
bool isPlayer(const GameObject* object); // "FPS Player" or an object under it
WeaponSet* weaponSet();           // the weapon object of the camera control
NpcRegistry* npcRegistry();       // on "NPC Manager"

// Plays `clip` once on `source` while PlayerPref::IsSoundOn; nothing without a source or clip.
void playSound(AudioSource* source, const std::string& clip);

// The first component of type T on `object` or one of its parents.
template <class T>
T* inParents(GameObject* object) {
    return object ? object->GetComponentInParent<T>().get() : nullptr;
}

} // namespace kit
} // namespace gw
