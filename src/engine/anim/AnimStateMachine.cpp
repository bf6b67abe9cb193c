/*
 * Runs one current state per layer over a shared, read-only state set. play() and setBool() only
 * change the stored state or flags; advance() then fires the transitions whose conditions hold,
 * adds the time and hands finished states over to their followers. layers_ and bools_ run parallel
 * to the set's layers and parameters, so reset() rebuilds them whenever the set changes.
 */
#include "engine/anim/AnimStateMachine.h"

#include <algorithm>
#include <cmath>

namespace gw {

AnimStateMachine::AnimStateMachine(std::shared_ptr<const AnimStateSet> set) { reset(std::move(set)); }

void AnimStateMachine::reset(std::shared_ptr<const AnimStateSet> set) {
    set_ = std::move(set);
    layers_.clear();
    bools_.clear();
    // Without a set both lists stay empty, so layerCount() is 0 and the range checks in the other
    // methods turn each layer away.
    if (!set_) return;
    for (const AnimLayer& def : set_->layers) layers_.push_back({def.defaultState, 0, def.weight});
    for (const AnimParameter& p : set_->parameters) bools_.push_back(p.defaultValue);
}

bool AnimStateMachine::conditionsHold(const AnimTransition& transition) const {
    for (const AnimCondition& c : transition.conditions) {
        if (c.parameter < 0 || static_cast<std::size_t>(c.parameter) >= bools_.size()) return false;
        if (bools_[static_cast<std::size_t>(c.parameter)] != c.value) return false;
    }
    // A transition without conditions gets here at once and so fires whenever its state is tested.
    return true;
}

bool AnimStateMachine::applyTransitions(const AnimLayer& def, LayerRun& run) const {
    for (const AnimTransition& t : def.states[static_cast<std::size_t>(run.state)].transitions) {
        // The first match in list order wins. A transition to its own state is skipped, since it
        // would put the time back to 0 on every step.
        if (t.to != run.state && conditionsHold(t)) {
            run.state = t.to;
            run.timeNs = 0;
            return true;
        }
    }
    return false;
}

void AnimStateMachine::advanceLayer(std::size_t index, int64_t deltaNs) {
    const AnimLayer& def = set_->layers[index];
    LayerRun& run = layers_[index];
    // A layer without states has state -1, which must not be used as an index.
    if (run.state < 0) return;

    // At most one hop per state per step: a ring of zero-length states cannot spin forever.
    const std::size_t maxHops = def.states.size() + 1;
    std::size_t hops = 0;
    while (hops < maxHops && applyTransitions(def, run)) ++hops;

    run.timeNs += std::max<int64_t>(deltaNs, 0);
    for (hops = 0; hops < maxHops; ++hops) {
        const AnimState& state = def.states[static_cast<std::size_t>(run.state)];
        // A looping state is left only by a transition or play(), and its time keeps growing past
        // its length.
        if (state.loop || state.next < 0 || run.timeNs < state.lengthNs) break;
        // With a length of 1 s and 1.2 s run, the follower starts at 0.2 s. If that follower lasts
        // only 0.1 s, the loop hands over again with 0.1 s left.
        run.timeNs -= state.lengthNs;
        run.state = state.next;
    }
}

void AnimStateMachine::advance(int64_t deltaNs) {
    if (!set_) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) advanceLayer(i, deltaNs);
}

bool AnimStateMachine::play(std::string_view state, int layer) {
    if (!set_ || layer < 0 || layer >= layerCount()) return false;
    const int index = set_->layers[static_cast<std::size_t>(layer)].findState(state);
    if (index < 0) return false;
    // The new state's transitions are tested at the next advance() before time is added, so it is
    // left at once if one already holds.
    layers_[static_cast<std::size_t>(layer)].state = index;
    layers_[static_cast<std::size_t>(layer)].timeNs = 0;
    return true;
}

std::string_view AnimStateMachine::currentState(int layer) const {
    if (!set_ || layer < 0 || layer >= layerCount()) return {};
    const int state = layers_[static_cast<std::size_t>(layer)].state;
    if (state < 0) return {};
    return set_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].name;
}

float AnimStateMachine::normalizedTime(int layer) const {
    if (!set_ || layer < 0 || layer >= layerCount()) return 0.0f;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.state < 0) return 0.0f;
    const AnimState& state = set_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.state)];
    // Avoids a division by zero: a state of no length counts as finished, or as at its start if it
    // loops.
    if (state.lengthNs <= 0) return state.loop ? 0.0f : 1.0f;
    // 2.5 s into a 1 s loop gives 0.5. The division is done in double because float can't hold
    // large nanosecond counts exactly.
    if (state.loop) return static_cast<float>(static_cast<double>(run.timeNs % state.lengthNs) / static_cast<double>(state.lengthNs));
    return std::min(1.0f, static_cast<float>(static_cast<double>(run.timeNs) / static_cast<double>(state.lengthNs)));
}

int64_t AnimStateMachine::timeInStateNs(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layers_[static_cast<std::size_t>(layer)].timeNs;
}

bool AnimStateMachine::setBool(std::string_view name, bool value) {
    const int index = set_ ? set_->findParameter(name) : -1;
    if (index < 0) return false;
    bools_[static_cast<std::size_t>(index)] = value;
    return true;
}

bool AnimStateMachine::getBool(std::string_view name, bool* exists) const {
    const int index = set_ ? set_->findParameter(name) : -1;
    // Lets the caller tell a missing parameter from one that is false, as both return false.
    if (exists) *exists = index >= 0;
    return index >= 0 && bools_[static_cast<std::size_t>(index)];
}

bool AnimStateMachine::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return false;
    // NaN is caught first because std::clamp would pass it through.
    layers_[static_cast<std::size_t>(layer)].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
    return true;
}

float AnimStateMachine::layerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

} // namespace gw
