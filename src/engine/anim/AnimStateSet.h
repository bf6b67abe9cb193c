#pragma once
// AnimStateSet: the states, parameters and layers an Animator runs, read from a JSON asset
// (assets/anim/<name>.json):
//
//   {
//     "parameters": { "Attacking": false, "hidden": true },     // bool parameters, defaults
//     "layers": [
//       { "name": "Base", "weight": 1, "default": "Idle",
//         "states": [
//           { "name": "Idle",   "length": 2.0, "loop": true,
//             "transitions": [ { "to": "Walk", "when": { "Attacking": false } } ] },
//           { "name": "Attack", "length": 0.8, "loop": false, "next": "Idle" }
//         ] },
//       { "name": "Arms", "weight": 0, "states": [ ... ] }
//     ]
//   }
//
// A file with a top-level "states" list and no "layers" is one layer named "Base".
// Lengths are seconds (>= 0). "next" names the state a non-looping state hands over to once
// its length has run; without it the state holds its last pose. "default" is the layer's
// first state (the first listed when absent). A transition fires as soon as all of its bool
// conditions hold. Layer weights are clamped to [0, 1].
//
// Faults are collected as "<source>: <json path>: <what>" lines and the set stays usable:
// a reference to a missing state is dropped, a malformed state is skipped.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct AnimCondition {
    int parameter = -1; // index into AnimStateSet::parameters
    bool value = true;
};

struct AnimTransition {
    int to = -1; // state index in the same layer
    std::vector<AnimCondition> conditions;
};

struct AnimState {
    std::string name;
    int64_t lengthNs = 0;
    bool loop = false;
    int next = -1; // state index in the same layer, -1: hold the last pose
    std::vector<AnimTransition> transitions;
};

struct AnimLayer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0; // -1 only when the layer has no states
    std::vector<AnimState> states;

    int findState(std::string_view stateName) const;
};

struct AnimParameter {
    std::string name;
    bool defaultValue = false;
};

class AnimStateSet {
public:
    std::vector<AnimLayer> layers;
    std::vector<AnimParameter> parameters;

    // Reads `json`; `source` names the file in fault lines. Faults are appended to `faults`.
    // Returns false only when nothing usable was found (no layer with a state).
    bool parse(const nlohmann::json& json, std::string_view source, std::vector<std::string>& faults);
    // Reads and parses a file; an unreadable file or bad JSON is one fault line.
    bool load(const std::string& path, std::vector<std::string>& faults);

    int findParameter(std::string_view name) const;

private:
    void parseParameters(const nlohmann::json& json, std::string_view source, std::vector<std::string>& faults);
    bool parseLayer(const nlohmann::json& json, const std::string& where, std::string_view source,
                    std::vector<std::string>& faults);
    bool parseConditions(const nlohmann::json& when, const std::string& where, std::string_view source,
                         AnimTransition& out, std::vector<std::string>& faults) const;
};

} // namespace gw
