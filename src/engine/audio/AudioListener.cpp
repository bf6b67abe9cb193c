/*
 * Enters the component in AudioService's listener list while it is enabled, and passes the static
 * volume calls on to the service's master volume, so no volume is stored here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(AudioListener)

void AudioListener::describe(TypeBuilder<AudioListener>& t) { (void)t; }

void AudioListener::OnEnable() { Engine::current().service<AudioService>().addListener(*this); }

void AudioListener::OnDisable() {
    // Disabling can happen during teardown, when engine or service may no longer exist.
    if (Engine* e = Engine::currentOrNull()) {
        if (AudioService* s = e->findService<AudioService>()) s->removeListener(*this);
    }
}

float AudioListener::volume() { return Engine::current().service<AudioService>().masterVolume(); }

void AudioListener::setVolume(float volume) { Engine::current().service<AudioService>().setMasterVolume(volume); }

} // namespace gw
