#pragma once
// AnimStateMachine: the running state of an Animator over an AnimStateSet. It knows nothing
// of components or clocks; the caller advances it by a time step (the Animator feeds scaled
// time, so time scale 0 freezes it).
//
// Per layer it keeps the current state and the time spent in it. A non-looping state whose
// length has run hands over to its follower, carrying the time left over, so a chain of
// states keeps its rhythm frame after frame. Bool transitions fire before time is added.

#include "engine/anim/AnimStateSet.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace gw {

class AnimStateMachine {
public:
    AnimStateMachine() = default;
    explicit AnimStateMachine(std::shared_ptr<const AnimStateSet> set);

    // Starts every layer in its default state at time 0; parameters take their defaults.
    void reset(std::shared_ptr<const AnimStateSet> set);
    bool hasSet() const { return set_ != nullptr; }
    const AnimStateSet* set() const { return set_.get(); }

    void advance(int64_t deltaNs);

    // Jumps to the named state at time 0 (also when it is already playing). False when the
    // layer or the state does not exist; nothing changes then.
    bool play(std::string_view state, int layer = 0);

    // Name of the current state, empty when the layer does not exist or has no states.
    std::string_view currentState(int layer = 0) const;
    bool isInState(std::string_view state, int layer = 0) const { return !state.empty() && currentState(layer) == state; }
    // Progress through the current state: [0, 1) for looping states, clamped to [0, 1] for
    // others (1 while a state without follower holds its last pose). 0 for zero-length states.
    float normalizedTime(int layer = 0) const;
    int64_t timeInStateNs(int layer = 0) const;

    // False when the parameter does not exist.
    bool setBool(std::string_view name, bool value);
    bool getBool(std::string_view name, bool* exists = nullptr) const;

    // Clamped to [0, 1]. False when the layer does not exist.
    bool setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

private:
    struct LayerRun {
        int state = -1;
        int64_t timeNs = 0;
        float weight = 1.0f;
    };

    void advanceLayer(std::size_t index, int64_t deltaNs);
    bool applyTransitions(const AnimLayer& def, LayerRun& run) const;
    bool conditionsHold(const AnimTransition& transition) const;

    std::shared_ptr<const AnimStateSet> set_;
    std::vector<LayerRun> layers_;
    std::vector<bool> bools_;
};

} // namespace gw
