/*
 * Small helpers for attacker components: sound playback that tolerates empty references, switching
 * off a component that lacks a required field, and an animator lookup by child name.
 */
#include "enemies/attackers/AttackerSupport.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game_state/PlayerPref.h"

namespace gw::attackers {

void play(const Ref<AudioSource>& source) {
    if (source && PlayerPref::IsSoundOn) source->Play();
}

// Unlike play, this ignores the sound setting, so a sound begun before the setting was turned off
// can still be stopped.
void stop(const Ref<AudioSource>& source) {
    if (source) source->Stop();
}

// Returns normally after disabling the component, so the caller must leave its own Start itself.
void refuse(Component& attacker, std::string_view field) {
    Log::error("{} on '{}': no {} set; the component is switched off", attacker.type().name, attacker.name(), field);
    attacker.setEnabled(false);
}

Ref<Animator> animatorOfChild(const GameObject* parent, std::string_view child) {
    if (!parent) return {};
    Transform* t = parent->transform().Find(child);
    return t ? t->gameObject()->GetComponent<Animator>() : Ref<Animator>();
}

} // namespace gw::attackers
