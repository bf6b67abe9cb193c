/*
 * Reads a state set from JSON into layers, states and transitions that refer to each other by
 * index. load() reads the file and parse() takes the parameters first, then each layer, because
 * conditions are resolved against the parameter list. Within a layer, states are collected first
 * and their references by name are resolved in a second pass. Most problems add a line to faults
 * and cost only the part concerned, so a set can be usable and still have faults.
 */
#include "engine/anim/AnimStateSet.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace gw {

namespace {

using json = nlohmann::json;

// "layers[1]" + "states" -> "layers[1].states"; a root-level layer has an empty place.
std::string join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Builds messages such as "walk.json: layers[0].states[2].length: expected a number of seconds >=
// 0", so the author of the file can find the place.
void fault(std::vector<std::string>& faults, std::string_view source, const std::string& where, const std::string& what) {
    faults.push_back(fmt::format("{}: {}: {}", source, where, what));
}

// One state's own fields; references to other states are resolved afterwards.
struct PendingRefs {
    // Empty means the state has no follower.
    std::string next;
    // The conditions stay raw JSON here because turning them into indexes needs the set's
    // parameter list, which parseState() doesn't have.
    std::vector<std::pair<std::string, json>> transitions; // target name, conditions
};

// Returns false only when the entry is no object or has no usable name. Any other bad field is
// reported and keeps its default, and the state is kept.
bool parseState(const json& j, const std::string& where, std::string_view source, AnimState& out,
                PendingRefs& refs, std::vector<std::string>& faults) {
    if (!j.is_object()) {
        fault(faults, source, where, "expected an object");
        return false;
    }
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
        fault(faults, source, where + ".name", "expected a non-empty text");
        return false;
    }
    out.name = name->get<std::string>();
    if (auto len = j.find("length"); len != j.end()) {
        // The type is tested first because get<double>() throws on a text. Writing the test as !(x
        // >= 0) rejects NaN along with negative numbers.
        if (!len->is_number() || !(len->get<double>() >= 0.0) || !std::isfinite(len->get<double>())) {
            fault(faults, source, where + ".length", "expected a number of seconds >= 0");
        } else {
            // Seconds become whole nanoseconds, so 0.25 is stored as 250000000.
            out.lengthNs = static_cast<int64_t>(std::llround(len->get<double>() * 1.0e9));
        }
    }
    if (auto loop = j.find("loop"); loop != j.end()) {
        if (loop->is_boolean()) out.loop = loop->get<bool>();
        else fault(faults, source, where + ".loop", "expected true or false");
    }
    // An explicit null counts the same as leaving the key out.
    if (auto next = j.find("next"); next != j.end() && !next->is_null()) {
        if (next->is_string()) refs.next = next->get<std::string>();
        else fault(faults, source, where + ".next", "expected a state name");
    }
    if (auto tr = j.find("transitions"); tr != j.end()) {
        if (!tr->is_array()) {
            fault(faults, source, where + ".transitions", "expected a list");
        } else {
            for (std::size_t i = 0; i < tr->size(); ++i) {
                const json& t = (*tr)[i];
                const std::string tw = fmt::format("{}.transitions[{}]", where, i);
                if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
                    fault(faults, source, tw + ".to", "expected a state name");
                    continue;
                }
                // Without "when" the conditions are an empty object, which gives a transition that
                // always holds.
                refs.transitions.emplace_back(t["to"].get<std::string>(), t.value("when", json::object()));
            }
        }
    }
    return true;
}

} // namespace

// The result is a position in states, and next, to and defaultState store such positions, so the
// list must not be reordered or shortened once they are resolved.
int AnimLayer::findState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// Goes through all entries even after a bad one, so one load reports every fault. On false, out
// may already hold some conditions and the caller must discard it: with one condition missing the
// transition would fire too easily.
bool AnimStateSet::parseConditions(const json& when, const std::string& where, std::string_view source,
                                   AnimTransition& out, std::vector<std::string>& faults) const {
    if (!when.is_object()) {
        fault(faults, source, where, "expected an object of parameter: true|false");
        return false;
    }
    bool ok = true;
    for (const auto& item : when.items()) {
        const int index = findParameter(item.key());
        if (index < 0) {
            fault(faults, source, where + "." + item.key(), fmt::format("no parameter named \"{}\"", item.key()));
            ok = false;
        } else if (!item.value().is_boolean()) {
            fault(faults, source, where + "." + item.key(), "expected true or false");
            ok = false;
        } else {
            out.conditions.push_back(AnimCondition{index, item.value().get<bool>()});
        }
    }
    return ok;
}

int AnimStateSet::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimStateSet::parseParameters(const json& j, std::string_view source, std::vector<std::string>& faults) {
    auto params = j.find("parameters");
    if (params == j.end()) return;
    if (!params->is_object()) {
        fault(faults, source, "parameters", "expected an object of name: true|false");
        return;
    }
    for (const auto& [name, value] : params->items()) {
        if (!value.is_boolean()) {
            fault(faults, source, "parameters." + name, "expected true or false");
            continue;
        }
        // The position in this list is what AnimCondition stores and what the state machine uses
        // to index its flags.
        parameters.push_back({name, value.get<bool>()});
    }
}

// Appends one layer, and does so even when it ends up without states, so the layers after it keep
// their numbers. Only an entry that is no object adds nothing, which moves later layers down by
// one.
bool AnimStateSet::parseLayer(const json& j, const std::string& where, std::string_view source,
                              std::vector<std::string>& faults) {
    if (!j.is_object()) {
        fault(faults, source, where, "expected an object");
        return false;
    }
    AnimLayer layer;
    // An unnamed first layer is called "Base" and an unnamed one after two others "Layer2".
    layer.name = j.value("name", layers.empty() ? std::string("Base") : fmt::format("Layer{}", layers.size()));
    if (auto w = j.find("weight"); w != j.end()) {
        if (w->is_number()) layer.weight = std::clamp(w->get<float>(), 0.0f, 1.0f);
        else fault(faults, source, join(where, "weight"), "expected a number in 0..1");
    } else {
        // Without a weight the first layer counts fully and later ones start at 0, to be raised
        // with setLayerWeight().
        layer.weight = layers.empty() ? 1.0f : 0.0f;
    }

    auto states = j.find("states");
    if (states == j.end() || !states->is_array()) {
        fault(faults, source, join(where, "states"), "expected a list of states");
        // Marks a layer with nothing to play; the state machine skips it.
        layer.defaultState = -1;
        layers.push_back(std::move(layer));
        return true;
    }

    // Both lists run parallel to layer.states and grow only when a state is kept. refPlaces
    // remembers the place in the file: if states[1] is dropped, states[2] gets index 1 but its
    // faults still name states[2].
    std::vector<PendingRefs> refs;
    std::vector<std::string> refPlaces;
    for (std::size_t i = 0; i < states->size(); ++i) {
        const std::string sw = fmt::format("{}[{}]", join(where, "states"), i);
        AnimState state;
        PendingRefs pending;
        if (!parseState((*states)[i], sw, source, state, pending, faults)) continue;
        if (layer.findState(state.name) >= 0) {
            fault(faults, source, sw + ".name", fmt::format("state \"{}\" is listed twice; the second is ignored", state.name));
            continue;
        }
        layer.states.push_back(std::move(state));
        refs.push_back(std::move(pending));
        refPlaces.push_back(sw);
    }

    // Runs after all states are known, so a state may name one listed further down.
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
        AnimState& state = layer.states[s];
        const std::string& sw = refPlaces[s];
        if (!refs[s].next.empty()) {
            // An unknown name leaves -1, the same as no follower, so a state that doesn't loop
            // holds its end.
            state.next = layer.findState(refs[s].next);
            if (state.next < 0) fault(faults, source, sw + ".next", fmt::format("no state named \"{}\"", refs[s].next));
        }
        for (std::size_t t = 0; t < refs[s].transitions.size(); ++t) {
            const auto& [target, when] = refs[s].transitions[t];
            const std::string tw = fmt::format("{}.transitions[{}]", sw, t);
            AnimTransition transition;
            transition.to = layer.findState(target);
            if (transition.to < 0) {
                fault(faults, source, tw + ".to", fmt::format("no state named \"{}\"", target));
                continue;
            }
            if (parseConditions(when, tw + ".when", source, transition, faults)) {
                state.transitions.push_back(std::move(transition));
            }
        }
    }

    if (layer.states.empty()) {
        layer.defaultState = -1;
    } else if (auto d = j.find("default"); d != j.end()) {
        // A default that isn't a text is treated like an unknown name, and dump() puts its raw
        // value into the message.
        const int index = d->is_string() ? layer.findState(d->get<std::string>()) : -1;
        if (index < 0) {
            fault(faults, source, join(where, "default"),
                  fmt::format("no state named \"{}\"; starting in \"{}\"", d->is_string() ? d->get<std::string>() : d->dump(),
                              layer.states.front().name));
        }
        // Turns the -1 of an unknown name into the first state; a found index such as 2 stays as
        // it is.
        layer.defaultState = std::max(index, 0);
    }
    layers.push_back(std::move(layer));
    return true;
}

bool AnimStateSet::parse(const json& j, std::string_view source, std::vector<std::string>& faults) {
    // Cleared first, so parsing into a set that was used before doesn't mix old and new entries.
    layers.clear();
    parameters.clear();
    if (!j.is_object()) {
        fault(faults, source, "(root)", "expected an object");
        return false;
    }
    parseParameters(j, source, faults);
    if (auto ls = j.find("layers"); ls != j.end()) {
        if (!ls->is_array()) {
            fault(faults, source, "layers", "expected a list of layers");
        } else {
            for (std::size_t i = 0; i < ls->size(); ++i) parseLayer((*ls)[i], fmt::format("layers[{}]", i), source, faults);
        }
    } else if (j.contains("states")) {
        // The short form, with "states" at the root, is wrapped as a single layer so parseLayer()
        // handles both. The empty place makes faults read "states[0]" instead of
        // "layers[0].states[0]". When both keys are present, "layers" wins.
        json base = json::object();
        base["name"] = "Base";
        base["states"] = j["states"];
        if (j.contains("default")) base["default"] = j["default"];
        parseLayer(base, "", source, faults);
    } else {
        fault(faults, source, "(root)", "expected \"layers\" or \"states\"");
    }
    // One state in any layer is enough for the set to be usable, whatever faults were added.
    return std::any_of(layers.begin(), layers.end(), [](const AnimLayer& l) { return !l.states.empty(); });
}

bool AnimStateSet::load(const std::string& path, std::vector<std::string>& faults) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.push_back(fmt::format("{}: cannot open the file", path));
        // A failed load leaves the set empty instead of holding what it had before.
        layers.clear();
        parameters.clear();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off; broken text then gives a discarded value, which is
    // tested next.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        faults.push_back(fmt::format("{}: not valid JSON", path));
        layers.clear();
        parameters.clear();
        return false;
    }
    return parse(j, path, faults);
}

} // namespace gw
