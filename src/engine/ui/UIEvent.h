#pragma once
// UIEvent: what a control calls when it fires (a button's click, a toggle's or slider's
// change). Two kinds of listener:
//  - bindings, set in the scene file: a target object, a method name ("Type.Method", the
//    type or one of its bases, or a bare "Method" for the first component of the target that
//    publishes it) and the arguments. With no arguments written and a method taking one
//    parameter, the control's value is passed (a toggle's on/off as bool or 1/0, a slider's
//    value as float or truncated int). The loader refuses a file whose binding reaches no
//    method or whose arguments do not fit, naming the binding and where it stands. Calls go
//    by name through the method tables, so a binding whose target is gone is skipped (logged).
//  - listeners added by code: functions taking the control's value, or a component and a
//    method name (reached through the method table while the component lives).
// Bindings run first, then code listeners in the order added.
//
// Scene JSON: [{"target": "@/Canvas/Menu", "method": "MM_Animation.MenuToShop", "args": []}]

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Component;
class FieldContext;
class GameObject;
struct MethodInfo;

struct UIBinding {
    Ref<GameObject> target;
    std::string targetPath; // as the scene file wrote it, for messages
    std::string method;
    std::vector<Value> args;
};

class UIEvent {
public:
    using Listener = std::function<void(const Value& value)>;

    // The kind of value the control passes (None for a click, Bool for a toggle, Float for a
    // slider), so bindings can be checked when the scene loads.
    explicit UIEvent(ValueKind valueKind = ValueKind::None) : valueKind_(valueKind) {}
    ValueKind valueKind() const { return valueKind_; }

    std::vector<UIBinding> bindings;

    int addListener(Listener listener);
    void addListener(Ref<Component> target, std::string method);
    void removeListener(int id);
    void removeAllListeners(); // code listeners only; scene bindings stay
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls every binding and listener with the control's value (None for a click).
    // `where` names the control in log lines ("/Canvas/BtnPlay").
    void invoke(const Value& value, std::string_view where) const;

    // The component and method a binding reaches now; false with `error` set.
    static bool resolve(const UIBinding& binding, Component*& component, const MethodInfo*& method, std::string& error);

    // Scene file form (see above); false with `error` set.
    static bool readJson(UIEvent& event, const nlohmann::json& json, FieldContext& ctx, std::string& error);
    static void writeJson(const UIEvent& event, nlohmann::json& out, FieldContext& ctx);

private:
    struct Entry {
        int id = 0;
        Listener fn;
        Ref<Component> target; // for listeners by name
        std::string method;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    ValueKind valueKind_ = ValueKind::None;
};

// "/Root/Child/Leaf" of a live object, for messages and scripts.
std::string uiPathOf(const GameObject* object);

// Scene-file field support (see TypeBuilder.h).
template <class T>
struct FieldTraits;
template <>
struct FieldTraits<UIEvent> {
    static std::string name() { return "list of bindings {\"target\", \"method\", \"args\"}"; }
    static bool read(const nlohmann::json& j, UIEvent& out, FieldContext& ctx, std::string& error) {
        return UIEvent::readJson(out, j, ctx, error);
    }
    static void write(const UIEvent& v, nlohmann::json& j, FieldContext& ctx) { UIEvent::writeJson(v, j, ctx); }
};

} // namespace gw
