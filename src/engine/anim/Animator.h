#pragma once
// Animator: plays the states of a state set (see AnimStateSet.h) on its object's model.
// Time runs scaled (time scale 0 freezes it, and so does disabling the component). The
// renderer poses the model from currentStateName() and normalizedTime().
//
// Scene fields: "stateSet" (asset name under assets/anim, without ".json"), "speed".
// Published methods: Play(text), PlayOnLayer(text, int), SetBool(text, bool),
// SetLayerWeight(int, float).

#include "engine/anim/AnimStateMachine.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace gw {

class Animator : public Component {
    GW_COMPONENT(Animator, Component)
public:
    static void describe(TypeBuilder<Animator>& t);

    std::string stateSet;
    float speed = 1.0f; // multiplies scaled time; 0 holds the pose

    // Loads the named set now (also when called from code before the object wakes).
    void setStateSet(const std::string& name);
    bool hasStates() const { return machine_.hasSet(); }

    // Jumps to the state at its start; an unknown state is logged and changes nothing.
    bool Play(const std::string& state);
    bool PlayOnLayer(const std::string& state, int layer);

    std::string_view currentStateName(int layer = 0) const { return machine_.currentState(layer); }
    bool IsInState(std::string_view state, int layer = 0) const { return machine_.isInState(state, layer); }
    float normalizedTime(int layer = 0) const { return machine_.normalizedTime(layer); }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const { return machine_.layerWeight(layer); }
    int layerCount() const { return machine_.layerCount(); }

    // Called by AnimService once per frame with the scaled time step.
    void step(int64_t scaledDeltaNs);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimStateMachine machine_;
    std::string loadedSet_;
};

} // namespace gw
