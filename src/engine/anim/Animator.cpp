/*
 * Ties a state machine to the engine's frame loop. A state set is fetched by name from AnimService
 * and handed to machine_, which holds the playback state. While enabled, the component is
 * registered with the service, and step() advances the machine by the time it is given, multiplied
 * by speed. Calls that play a state or set a value are forwarded to the machine, and a refusal
 * becomes a log warning.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(Animator)

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("stateSet", &Animator::stateSet)
        .field("speed", &Animator::speed)
        .method("Play", &Animator::Play)
        .method("PlayOnLayer", &Animator::PlayOnLayer)
        .method("SetBool", &Animator::SetBool)
        .method("SetLayerWeight", &Animator::SetLayerWeight);
}

void Animator::setStateSet(const std::string& name) {
    stateSet = name;
    // Recorded whatever the load returns, so Awake() does not load the same name a second time.
    loadedSet_ = name;
    if (name.empty()) {
        machine_.reset(nullptr);
        return;
    }
    machine_.reset(Engine::current().service<AnimService>().load(name));
}

void Animator::Awake() {
    // The names differ when the field was written directly; a set already chosen through
    // setStateSet() is kept, and its machine is not reset.
    if (!stateSet.empty() && stateSet != loadedSet_) setStateSet(stateSet);
}

void Animator::OnEnable() { Engine::current().service<AnimService>().add(*this); }

void Animator::OnDisable() {
    // Tolerates an engine or service that is already gone during teardown.
    if (Engine* e = Engine::currentOrNull()) {
        if (AnimService* s = e->findService<AnimService>()) s->remove(*this);
    }
}

void Animator::step(int64_t scaledDeltaNs) {
    // Written as a negation so that a NaN speed holds the pose too; negative speeds do not play
    // backwards.
    if (!(speed > 0.0f) || scaledDeltaNs <= 0) return;
    // Speed 1 skips floating point and keeps the step exact; at 0.5, a step of 101 ns is 50.5 and
    // rounds to 51.
    const int64_t delta = speed == 1.0f ? scaledDeltaNs
                                        : static_cast<int64_t>(std::llround(static_cast<double>(scaledDeltaNs) * speed));
    machine_.advance(delta);
}

bool Animator::Play(const std::string& state) { return PlayOnLayer(state, 0); }

bool Animator::PlayOnLayer(const std::string& state, int layer) {
    if (machine_.play(state, layer)) return true;
    const char* owner = gameObject() ? name().c_str() : "?";
    // Looks for the cause from the broadest to the narrowest: the state name is blamed only once
    // set and layer are known to exist.
    if (!machine_.hasSet()) {
        Log::warning("Animator on '{}': no state set loaded; cannot play \"{}\"", owner, state);
    } else if (layer < 0 || layer >= machine_.layerCount()) {
        Log::warning("Animator on '{}': set '{}' has no layer {}; cannot play \"{}\"", owner, stateSet, layer, state);
    } else {
        Log::warning("Animator on '{}': set '{}' has no state \"{}\" on layer {}", owner, stateSet, state, layer);
    }
    return false;
}

void Animator::SetBool(const std::string& parameter, bool value) {
    if (!machine_.setBool(parameter, value)) {
        Log::warning("Animator on '{}': set '{}' has no parameter \"{}\"", gameObject() ? name().c_str() : "?", stateSet, parameter);
    }
}

bool Animator::GetBool(const std::string& parameter) const { return machine_.getBool(parameter); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (!machine_.setLayerWeight(layer, weight)) {
        Log::warning("Animator on '{}': set '{}' has no layer {}", gameObject() ? name().c_str() : "?", stateSet, layer);
    }
}

} // namespace gw
