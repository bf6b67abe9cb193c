#pragma once
// TypeInfo: the one description of a component type: its name, its base, how to make it,
// its published fields (what scene files may set) and its published methods (what delayed
// calls, routines by name, buttons, tween callbacks and scripts may call). Both tables come
// from the type's static `describe(TypeBuilder<T>&)`; see TypeBuilder.h.

#include "engine/core/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Component;
class GameObject;
struct TemplateRef;

// What a field reader needs from the loader: reference paths and template names.
// Paths: "@/A/B" from the scene (or template copy) root list, "@./C" from the object that
// owns the field, "@~/D" from the root of the template the object belongs to.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The object a reference path names, or nullptr with `error` set.
    virtual GameObject* resolveObject(std::string_view path, std::string& error) = 0;
    // Checks that "#name" names a template; fills `out`.
    virtual bool resolveTemplate(std::string_view ref, TemplateRef& out, std::string& error) = 0;
    // The path written back for a referenced object (used when copying live objects).
    virtual std::string pathOf(const GameObject* object) = 0;
};

struct FieldInfo {
    std::string name;
    std::string typeName;  // what the scene file must give, for messages ("int", "list of text")
    // Reads the field of `target` from JSON; false with `error` set (the loader adds the place).
    std::function<bool(void* target, const nlohmann::json& value, FieldContext& ctx, std::string& error)> read;
    // Writes the field's current value as JSON.
    std::function<void(const void* target, nlohmann::json& out, FieldContext& ctx)> write;
};

struct MethodInfo {
    std::string name;
    std::vector<ValueKind> params;
    bool startsRoutine = false;  // the method is a routine: calling it by name starts it
    // Calls the method; false with `error` set when the arguments do not fit.
    std::function<bool(Component& target, std::span<const Value> args, std::string& error)> call;

    std::string signature() const;  // "KillEnemy()", "Health(int)"
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    Component* (*create)() = nullptr;  // nullptr for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Searches this type, then its bases.
    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
    bool isA(const TypeInfo& other) const;
};

} // namespace gw
