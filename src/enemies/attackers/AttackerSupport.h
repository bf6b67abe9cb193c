#pragma once
// What the scripted attackers share: their sounds follow the player's sound setting, they
// report a scene that forgot to give them what they need, and they find the mission's
// components on "GP_Manager".

#include "engine/core/Ref.h"

#include <string_view>

namespace gw {

class Animator;
class AudioSource;
class Component;
class GameObject;

namespace attackers {

// Plays the source's clip from the start, only while PlayerPref::IsSoundOn. An empty
// reference plays nothing.
void play(const Ref<AudioSource>& source);
// Stops the source; an empty reference is ignored.
void stop(const Ref<AudioSource>& source);

// For a component that cannot act without `field`: logs an error naming the object, the
// component type and the field, and switches the component off, so the scene plays on
// without it. Called when the component starts, so a spawner may still fill the field in
// between making a copy and its first frame.
void refuse(Component& attacker, std::string_view field);

// The component of type T on "GP_Manager", or empty when the object or the component is
// missing (the step that needs it is then skipped silently).
template <class T>
Ref<T> onMissionManager();

// The animation state machine on the child named `child` of `parent`, empty when either
// is missing.
Ref<Animator> animatorOfChild(const GameObject* parent, std::string_view child);

} // namespace attackers
} // namespace gw

#include "engine/core/GameObject.h"

template <class T>
gw::Ref<T> gw::attackers::onMissionManager() {
    Ref<GameObject> manager = GameObject::Find("GP_Manager");
    return manager ? manager->GetComponent<T>() : Ref<T>();
}
