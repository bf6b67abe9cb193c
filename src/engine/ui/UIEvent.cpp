/*
 * Stores what a control calls when it fires and makes those calls. Bindings from a scene file are
 * read by readJson, which tries each one out with resolve and argumentsFor against a sample value,
 * so the checks at load are the ones invoke runs when the control fires. invoke looks targets and
 * methods up afresh on each call, because a target may have gone since the load. Listeners added
 * by code as a component and method name share argumentsFor with the bindings; plain functions get
 * the value directly. A binding that fails while firing is logged and the rest still run.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace gw {

namespace {

// Turns the control's value into the kind a method's parameter wants, leaving `out` untouched when
// it returns false. Bool, Int and Float convert among themselves and everything converts to Text,
// but Text does not turn into a number or a bool.
bool convertValue(const Value& v, ValueKind kind, Value& out) {
    if (v.kind() == kind) {
        out = v;
        return true;
    }
    switch (kind) {
    case ValueKind::Int:
        if (v.kind() == ValueKind::Bool) { out = Value(v.asBool() ? 1 : 0); return true; }
        // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        if (v.kind() == ValueKind::Float) { out = Value(static_cast<int>(v.asFloat())); return true; }
        return false;
    case ValueKind::Float:
        if (v.kind() == ValueKind::Bool) { out = Value(v.asBool() ? 1.0f : 0.0f); return true; }
        if (v.kind() == ValueKind::Int) { out = Value(v.asFloat()); return true; }
        return false;
    case ValueKind::Bool:
        if (v.kind() == ValueKind::Int) { out = Value(v.asInt() != 0); return true; }
        if (v.kind() == ValueKind::Float) { out = Value(v.asFloat() != 0.0f); return true; }
        return false;
    case ValueKind::Text:
        out = Value(v.toString());
        return true;
    default:
        return false;
    }
}

// The arguments a call with the control's `value` gets, or false with `error` set.
bool argumentsFor(const UIBinding& b, const MethodInfo& m, const Value& value, std::vector<Value>& args, std::string& error) {
    args.clear();
    // Written arguments win over the control's value. A method without parameters also comes this
    // way: a toggle bound to one has 0 arguments for 0 parameters, the loop does nothing, and the
    // on/off state is dropped.
    if (!b.args.empty() || m.params.empty()) {
        if (b.args.size() != m.params.size()) {
            error = fmt::format("{} takes {} argument(s), the binding gives {}", m.signature(), m.params.size(), b.args.size());
            return false;
        }
        for (std::size_t i = 0; i < b.args.size(); ++i) {
            if (!b.args[i].canConvertTo(m.params[i])) {
                error = fmt::format("argument {} of {} must be {}, the binding gives {}", i + 1, m.signature(),
                                    valueKindName(m.params[i]), valueKindName(b.args[i].kind()));
                return false;
            }
        }
        // The check above only asks whether each argument could convert; the values go on as the
        // file wrote them, and the call receives them in their own kinds.
        args = b.args;
        return true;
    }
    // A click passes None, so a click binding without arguments to a method with one parameter
    // ends in the error below.
    if (m.params.size() == 1 && value.kind() != ValueKind::None) {
        Value converted;
        if (!convertValue(value, m.params[0], converted)) {
            error = fmt::format("{} cannot take the control's value ({})", m.signature(), valueKindName(value.kind()));
            return false;
        }
        args.push_back(std::move(converted));
        return true;
    }
    error = fmt::format("{} needs arguments and the binding gives none", m.signature());
    return false;
}

// A value of the kind a control passes, to check bindings before it fires.
Value sampleOf(ValueKind kind) {
    // Only the kind matters to the check, not the value. A click gives the empty Value, which
    // argumentsFor treats as nothing to pass.
    switch (kind) {
    case ValueKind::Bool: return Value(true);
    case ValueKind::Int: return Value(0);
    case ValueKind::Float: return Value(0.0f);
    case ValueKind::Text: return Value(std::string());
    default: return Value();
    }
}

// Reads one argument of a binding. `ok` carries the failure, since the returned Value is empty
// then; `error` says why.
Value readArgument(const nlohmann::json& j, FieldContext& ctx, std::string& error, bool& ok) {
    ok = true;
    if (j.is_boolean()) return Value(j.get<bool>());
    // Must come before the is_number test, which is true for integers as well and would turn 3
    // into 3.0.
    if (j.is_number_integer()) return Value(j.get<int>());
    if (j.is_number()) return Value(j.get<float>());
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // A leading "@" marks an object path, so a plain text argument cannot begin with that
        // character. A path that leads nowhere fails the whole binding.
        if (s.starts_with("@")) {
            GameObject* obj = ctx.resolveObject(s, error);
            if (!obj) {
                ok = false;
                return {};
            }
            return Value(Ref<Object>(obj));
        }
        return Value(s);
    }
    if (j.is_array() && j.size() == 3 && std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); }))
        return Value(glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    ok = false;
    error = "an argument must be a number, true/false, a text, an [x,y,z] vector or an object path";
    return {};
}

} // namespace

std::string uiPathOf(const GameObject* object) {
    if (!object) return "(none)";
    std::string path;
    // Climbs from the leaf and puts each name in front: "/Leaf", then "/Child/Leaf", then
    // "/Root/Child/Leaf".
    for (const GameObject* g = object; g; g = g->parent()) path = "/" + g->name() + path;
    return path;
}

int UIEvent::addListener(Listener listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener), {}, {}});
    return id;
}

void UIEvent::addListener(Ref<Component> target, std::string method) {
    // Takes a number from the same counter as the functions but does not return it, so a listener
    // by name leaves the list through removeAllListeners.
    listeners_.push_back({nextId_++, {}, target, std::move(method)});
}

void UIEvent::removeListener(int id) {
    // Ids are not reused, so an id that was already removed matches nothing and the call does
    // nothing.
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void UIEvent::removeAllListeners() { listeners_.clear(); }

// Finds the live component and method behind a binding. Both outputs are reset first, but
// `component` may be set when this returns false for an unknown method, so callers must go by the
// result alone.
bool UIEvent::resolve(const UIBinding& b, Component*& component, const MethodInfo*& method, std::string& error) {
    component = nullptr;
    method = nullptr;
    GameObject* target = b.target.get();
    if (!target) {
        error = fmt::format("target {} is gone", b.targetPath.empty() ? "(none)" : b.targetPath);
        return false;
    }
    // The last dot splits the name, so a type name may contain dots itself: "A.B.Run" is method
    // "Run" of type "A.B".
    const std::size_t dot = b.method.rfind('.');
    if (dot != std::string::npos) {
        const std::string_view typeName = std::string_view(b.method).substr(0, dot);
        const std::string_view methodName = std::string_view(b.method).substr(dot + 1);
        for (const auto& c : target->components()) {
            bool named = false;
            // Climbs the base types, so a binding may name a base class. The method is then looked
            // up on the component's actual type.
            for (const TypeInfo* t = &c->type(); t && !named; t = t->base) named = t->name == typeName;
            if (!named) continue;
            component = c.get();
            method = c->type().findMethod(methodName);
            // The first component of the named type decides. If it lacks the method, later ones of
            // that type are not tried and the binding is reported as unknown.
            break;
        }
        if (!component) {
            error = fmt::format("{} has no {} component (method {})", uiPathOf(target), typeName, b.method);
            return false;
        }
    } else {
        for (const auto& c : target->components()) {
            if (const MethodInfo* m = c->type().findMethod(b.method)) {
                component = c.get();
                method = m;
                break;
            }
        }
    }
    if (!method) {
        error = fmt::format("unknown method {} on {}", b.method, uiPathOf(target));
        return false;
    }
    return true;
}

void UIEvent::invoke(const Value& value, std::string_view where) const {
    // Copies: a listener may change the lists while they run.
    const std::vector<UIBinding> bound = bindings;
    // Because of the copy, a listener removed during the run is still called this time, and one
    // added during it waits for the next.
    const std::vector<Entry> listeners = listeners_;
    std::vector<Value> args;
    for (const UIBinding& b : bound) {
        Component* c = nullptr;
        const MethodInfo* m = nullptr;
        std::string error;
        // The order matters: argumentsFor reads the method that resolve found, and call takes the
        // arguments that argumentsFor filled in. The first step to fail stops the chain and leaves
        // its reason in `error`.
        if (!resolve(b, c, m, error) || !argumentsFor(b, *m, value, args, error) || !m->call(*c, args, error)) {
            Log::warning("UI binding of {} skipped: {}", where, error);
        }
    }
    for (const Entry& e : listeners) {
        if (e.fn) {
            e.fn(value);
            continue;
        }
        Component* c = e.target.get();
        // A listener whose component is gone is passed over without a log line, unlike a binding
        // whose target is gone.
        if (!c) continue;
        // Wrapped as a binding with no written arguments so that argumentsFor applies the same
        // rule: a method with one parameter gets the control's value, one with none is called
        // bare.
        UIBinding byName{Ref<GameObject>(c->gameObject()), {}, std::string(c->type().name) + "." + e.method, {}};
        const MethodInfo* m = c->type().findMethod(e.method);
        std::string error;
        if (!m) {
            Log::warning("UI listener of {} skipped: unknown method {} on {}", where, e.method, uiPathOf(c->gameObject()));
            continue;
        }
        if (!argumentsFor(byName, *m, value, args, error) || !m->call(*c, args, error))
            Log::warning("UI listener of {} skipped: {}", where, error);
    }
}

// Reads the whole list or nothing: bindings gather in `out` and replace the event's own only at
// the end, so a fault in the third entry leaves the event as it was. The event's value kind must
// be set beforehand, since the arguments are checked against it.
bool UIEvent::readJson(UIEvent& event, const nlohmann::json& json, FieldContext& ctx, std::string& error) {
    if (!json.is_array()) {
        error = "expected a list of bindings {\"target\", \"method\", \"args\"}";
        return false;
    }
    std::vector<UIBinding> out;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& e = json[i];
        const auto fail = [&](const std::string& what) {
            error = fmt::format("binding {}: {}", i, what);
            return false;
        };
        if (!e.is_object()) return fail("expected an object");
        // Unknown keys are refused so that a misspelt "args" is reported instead of being taken as
        // a binding without arguments.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "target" && it.key() != "method" && it.key() != "args") return fail("unknown key \"" + it.key() + "\"");
        if (!e.contains("target") || !e["target"].is_string()) return fail("\"target\" must be an object path");
        if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
            return fail("\"method\" must be a method name");
        UIBinding b;
        b.targetPath = e["target"].get<std::string>();
        std::string refError;
        GameObject* target = ctx.resolveObject(b.targetPath, refError);
        if (!target) return fail(refError);
        b.target = Ref<GameObject>(target);
        b.method = e["method"].get<std::string>();
        if (e.contains("args")) {
            if (!e["args"].is_array()) return fail("\"args\" must be a list");
            for (const nlohmann::json& a : e["args"]) {
                bool ok = false;
                Value v = readArgument(a, ctx, refError, ok);
                if (!ok) return fail(refError);
                b.args.push_back(std::move(v));
            }
        }
        // Every object and component of the file exists by now, so a name that reaches
        // nothing is a fault of the file, reported where it stands.
        Component* component = nullptr;
        const MethodInfo* method = nullptr;
        std::vector<Value> args;
        if (!resolve(b, component, method, refError)) return fail(refError);
        // A trial run: the arguments built here are thrown away, and only whether they fit counts.
        if (!argumentsFor(b, *method, sampleOf(event.valueKind()), args, refError)) return fail(refError);
        out.push_back(std::move(b));
    }
    event.bindings = std::move(out);
    return true;
}

void UIEvent::writeJson(const UIEvent& event, nlohmann::json& out, FieldContext& ctx) {
    out = nlohmann::json::array();
    for (const UIBinding& b : event.bindings) {
        nlohmann::json e;
        // When the target is gone, the path from the scene file is written back, so the binding
        // keeps its place and its target's name.
        e["target"] = b.target ? ctx.pathOf(b.target.get()) : b.targetPath;
        e["method"] = b.method;
        nlohmann::json args = nlohmann::json::array();
        for (const Value& v : b.args) {
            switch (v.kind()) {
            case ValueKind::Bool: args.push_back(v.asBool()); break;
            case ValueKind::Int: args.push_back(v.asInt()); break;
            case ValueKind::Float: args.push_back(v.asFloat()); break;
            case ValueKind::Text: args.push_back(v.asText()); break;
            case ValueKind::Vector: args.push_back({v.asVector().x, v.asVector().y, v.asVector().z}); break;
            case ValueKind::Object: {
                Object* o = v.asObject().get();
                auto* g = dynamic_cast<GameObject*>(o);
                args.push_back(g ? ctx.pathOf(g) : std::string("@/"));
                break;
            }
            case ValueKind::None: args.push_back(nullptr); break;
            }
        }
        e["args"] = std::move(args);
        out.push_back(std::move(e));
    }
}

} // namespace gw
