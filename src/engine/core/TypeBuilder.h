/*
 * Turns member pointers into tables of type-erased readers, writers and callers that work on a
 * component known only at run time. TypeBuilder and FieldsBuilder collect entries from a type's
 * describe function; makeField picks the FieldTraits for the member's type, and method() picks an
 * ArgTraits for each parameter. Lists, enums and described structs delegate to the traits of what
 * they contain, so nested data is handled by recursion. The resulting TypeInfo is built once per
 * type, on the first call of its staticType().
 */
#pragma once
// TypeBuilder<T>: how a component type publishes its fields and methods, once, in its
// static describe():
//
//   void GP_manager::describe(TypeBuilder<GP_manager>& t) {
//       t.field("TotalEnemy", &GP_manager::TotalEnemy)
//        .field("TxtCash", &GP_manager::TxtCash)          // Ref<Text>: "@/HUD/TxtCash"
//        .method("KillEnemy", &GP_manager::KillEnemy)
//        .method("Health", &GP_manager::Health);           // Health(int)
//   }
//
// Field types: bool, integers, float, double, text, glm vec2/3/4, glm::quat (Euler degrees
// [x,y,z] or [x,y,z,w]), enums (as integers), Ref<GameObject>, Ref<any component or
// interface>, TemplateRef ("#name"), std::vector of any of these, and structs that have
// `static void describeFields(FieldsBuilder<S>&)`.
// Method parameters: none, or bool, int, float, text, glm::vec3, GameObject* / Ref<GameObject>.
// A method returning Routine is started as a routine when called by name.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/time/Routine.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace gw {

// Declared without a definition, so publishing a field whose type has no specialization fails to
// compile instead of failing at load.
template <class T>
struct FieldTraits;

template <class S>
class FieldsBuilder {
public:
    // Keeps a reference to the caller's vector, which must outlive the builder.
    explicit FieldsBuilder(std::vector<FieldInfo>& out) : out_(out) {}
    template <class M>
    FieldsBuilder& field(const char* name, M S::*member);

private:
    std::vector<FieldInfo>& out_;
};

// Satisfied when S::describeFields accepts a FieldsBuilder<S>; this is what selects the struct
// specialization of FieldTraits further down.
template <class S>
concept DescribedStruct = requires(FieldsBuilder<S>& b) { S::describeFields(b); };

template <class S>
const std::vector<FieldInfo>& structFields() {
    // Built on first use and constant afterwards, so pointers to its entries stay valid while a
    // struct is being read.
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> f;
        FieldsBuilder<S> b(f);
        S::describeFields(b);
        return f;
    }();
    return fields;
}

namespace detail {
inline const char* jsonKindName(const nlohmann::json& j) { return j.type_name(); }
std::string describeJson(const nlohmann::json& j);  // short rendering for messages
bool readVec(const nlohmann::json& j, float* out, int n, std::string& error);
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static std::string name() { return "bool"; }
    static bool read(const nlohmann::json& j, bool& out, FieldContext&, std::string& e) {
        // Numbers do not stand in for booleans: 1 is refused.
        if (!j.is_boolean()) { e = "expected true or false, got " + detail::describeJson(j); return false; }
        out = j.get<bool>();
        return true;
    }
    static void write(const bool& v, nlohmann::json& j, FieldContext&) { j = v; }
};

template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct FieldTraits<I> {
    static std::string name() { return "integer"; }
    static bool read(const nlohmann::json& j, I& out, FieldContext&, std::string& e) {
        // A number written with a fraction, such as 3.0, is stored as floating point and refused
        // here.
        if (!j.is_number_integer()) { e = "expected an integer, got " + detail::describeJson(j); return false; }
        // The JSON library keeps unsigned and signed integers apart, and a value above the signed
        // 64-bit maximum fits only the first. Each kind is therefore fetched in its own width and
        // checked before narrowing: 300 for an 8-bit unsigned field exceeds 255 and is refused,
        // where a bare cast would store 44.
        if (j.is_number_unsigned()) {
            auto v = j.get<unsigned long long>();
            if (v > static_cast<unsigned long long>(std::numeric_limits<I>::max())) { e = "integer out of range"; return false; }
            out = static_cast<I>(v);
        } else {
            auto v = j.get<long long>();
            // A signed JSON number can still be positive, for example when it was made by write()
            // from an int, so both ends are checked. The upper comparison is done unsigned because
            // the maximum of a 64-bit unsigned field does not fit long long; v > 0 keeps negative
            // values out of it, as they would turn into huge ones. For an unsigned field the
            // minimum is 0, so -1 fails the first test.
            if (v < static_cast<long long>(std::numeric_limits<I>::min()) ||
                (v > 0 && static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<I>::max()))) {
                e = "integer out of range";
                return false;
            }
            out = static_cast<I>(v);
        }
        return true;
    }
    static void write(const I& v, nlohmann::json& j, FieldContext&) { j = v; }
};

template <class F>
    requires std::is_floating_point_v<F>
struct FieldTraits<F> {
    static std::string name() { return "number"; }
    static bool read(const nlohmann::json& j, F& out, FieldContext&, std::string& e) {
        // Integers count as numbers too, so 3 is accepted for a float field.
        if (!j.is_number()) { e = "expected a number, got " + detail::describeJson(j); return false; }
        out = j.get<F>();
        return true;
    }
    static void write(const F& v, nlohmann::json& j, FieldContext&) { j = v; }
};

template <class E>
    requires std::is_enum_v<E>
struct FieldTraits<E> {
    static std::string name() { return "integer (enum)"; }
    static bool read(const nlohmann::json& j, E& out, FieldContext& c, std::string& e) {
        std::underlying_type_t<E> v{};
        // The underlying integer type does the parsing and the range check; a number that matches
        // no enumerator is still accepted.
        if (!FieldTraits<std::underlying_type_t<E>>::read(j, v, c, e)) return false;
        out = static_cast<E>(v);
        return true;
    }
    static void write(const E& v, nlohmann::json& j, FieldContext&) { j = static_cast<std::underlying_type_t<E>>(v); }
};

template <>
struct FieldTraits<std::string> {
    static std::string name() { return "text"; }
    static bool read(const nlohmann::json& j, std::string& out, FieldContext&, std::string& e) {
        if (!j.is_string()) { e = "expected a text, got " + detail::describeJson(j); return false; }
        out = j.get<std::string>();
        return true;
    }
    static void write(const std::string& v, nlohmann::json& j, FieldContext&) { j = v; }
};

template <int N>
struct VecFieldTraits {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string name() { return "list of " + std::to_string(N) + " numbers"; }
    static bool read(const nlohmann::json& j, V& out, FieldContext&, std::string& e) {
        // Relies on the components of a glm vector lying next to each other, so the address of the
        // first serves as an array of N floats.
        return detail::readVec(j, &out[0], N, e);
    }
    static void write(const V& v, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::array();
        for (int i = 0; i < N; ++i) j.push_back(v[i]);
    }
};
template <> struct FieldTraits<glm::vec2> : VecFieldTraits<2> {};
template <> struct FieldTraits<glm::vec3> : VecFieldTraits<3> {};
template <> struct FieldTraits<glm::vec4> : VecFieldTraits<4> {};

template <>
struct FieldTraits<glm::quat> {
    static std::string name() { return "rotation ([x,y,z] degrees or [x,y,z,w])"; }
    static bool read(const nlohmann::json& j, glm::quat& out, FieldContext&, std::string& e);
    static void write(const glm::quat& v, nlohmann::json& j, FieldContext&);
};

template <>
struct FieldTraits<TemplateRef> {
    static std::string name() { return "template (\"#name\")"; }
    static bool read(const nlohmann::json& j, TemplateRef& out, FieldContext& c, std::string& e) {
        // Null means no template and clears the field; write() produces the same null for an
        // invalid reference, so the two match.
        if (j.is_null()) { out = {}; return true; }
        if (!j.is_string()) { e = "expected a template \"#name\", got " + detail::describeJson(j); return false; }
        return c.resolveTemplate(j.get<std::string>(), out, e);
    }
    static void write(const TemplateRef& v, nlohmann::json& j, FieldContext&) {
        j = v.valid() ? nlohmann::json("#" + v.name) : nlohmann::json();
    }
};

// A reference is stored as the path of a game object, also when it points at a component. Reading
// finds the object first and then asks it for a T; writing goes from the component back to its
// object. The path does not say which component was meant if an object has several that match.
template <class T>
struct FieldTraits<Ref<T>> {
    static std::string name() {
        if constexpr (std::is_same_v<T, GameObject>) return "object reference (\"@/path\")";
        else return "component reference (\"@/path\")";
    }
    static bool read(const nlohmann::json& j, Ref<T>& out, FieldContext& c, std::string& e) {
        if (j.is_null()) { out = {}; return true; }
        if (!j.is_string()) { e = "expected a reference \"@/path\", got " + detail::describeJson(j); return false; }
        std::string path = j.get<std::string>();
        GameObject* go = c.resolveObject(path, e);
        // The resolver has already filled e, so its message is passed on unchanged.
        if (!go) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = Ref<GameObject>(go);
        } else {
            out = go->GetComponent<T>();
            if (!out) { e = "'" + path + "' has no component of the referenced type"; return false; }
        }
        return true;
    }
    static void write(const Ref<T>& v, nlohmann::json& j, FieldContext& c) {
        T* t = v.get();
        if (!t) { j = nullptr; return; }
        const GameObject* go = nullptr;
        // T may be an interface that does not derive from Component, so the owner is found by a
        // run-time cast. If the cast fails, go stays null and JSON null is written.
        if constexpr (std::is_same_v<T, GameObject>) go = t;
        else if (auto* comp = dynamic_cast<const Component*>(t)) go = comp->gameObject();
        j = go ? nlohmann::json(c.pathOf(go)) : nlohmann::json();
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static std::string name() { return "list of " + FieldTraits<T>::name(); }
    static bool read(const nlohmann::json& j, std::vector<T>& out, FieldContext& c, std::string& e) {
        if (!j.is_array()) { e = "expected a list, got " + detail::describeJson(j); return false; }
        // The list is built aside and moved into place at the end, so one bad element leaves the
        // old contents of out untouched.
        std::vector<T> tmp(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Read into a local T first: std::vector<bool> packs its elements and cannot hand out
            // the bool& that the reader needs.
            T v{};
            // Each level puts its position in front, so a bad third element of a list reads "[2]:
            // expected a number, got ...".
            if (!FieldTraits<T>::read(j[i], v, c, e)) { e = "[" + std::to_string(i) + "]: " + e; return false; }
            tmp[i] = std::move(v);
        }
        out = std::move(tmp);
        return true;
    }
    static void write(const std::vector<T>& v, nlohmann::json& j, FieldContext& c) {
        j = nlohmann::json::array();
        for (const T& x : v) {
            nlohmann::json one;
            FieldTraits<T>::write(x, one, c);
            j.push_back(std::move(one));
        }
    }
};

// Goes through the keys that are present, so a field left out of the JSON keeps the value it
// already has in out. A key that matches no field is an error, which exposes misspelled names.
// Fields are written straight into out, so those read before a failing key keep their new values.
template <DescribedStruct S>
struct FieldTraits<S> {
    static std::string name() { return "object"; }
    static bool read(const nlohmann::json& j, S& out, FieldContext& c, std::string& e) {
        if (!j.is_object()) { e = "expected an object {...}, got " + detail::describeJson(j); return false; }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = nullptr;
            for (const FieldInfo& fi : structFields<S>())
                if (fi.name == it.key()) f = &fi;
            if (!f) { e = "unknown field '" + it.key() + "'"; return false; }
            // The key is put in front of the inner message, so nested errors build a path such as
            // "items: [1]: count: expected an integer, ...".
            if (!f->read(&out, it.value(), c, e)) { e = it.key() + ": " + e; return false; }
        }
        return true;
    }
    static void write(const S& v, nlohmann::json& j, FieldContext& c) {
        j = nlohmann::json::object();
        for (const FieldInfo& fi : structFields<S>()) f_write(fi, v, j[fi.name], c);
    }
    static void f_write(const FieldInfo& fi, const S& v, nlohmann::json& j, FieldContext& c) { fi.write(&v, j, c); }
};

// Erases the types S and M behind two closures that hold just the member pointer. The void pointer
// passed to them must be the address of an S: the cast back from void* checks nothing and adjusts
// nothing.
template <class S, class M>
FieldInfo makeField(const char* name, M S::*member) {
    FieldInfo f;
    f.name = name;
    f.typeName = FieldTraits<M>::name();
    f.read = [member](void* target, const nlohmann::json& j, FieldContext& c, std::string& e) {
        return FieldTraits<M>::read(j, static_cast<S*>(target)->*member, c, e);
    };
    f.write = [member](const void* target, nlohmann::json& j, FieldContext& c) {
        FieldTraits<M>::write(static_cast<const S*>(target)->*member, j, c);
    };
    return f;
}

template <class S>
template <class M>
FieldsBuilder<S>& FieldsBuilder<S>::field(const char* name, M S::*member) {
    out_.push_back(makeField<S, M>(name, member));
    return *this;
}

// ---- method arguments ----

template <class A>
struct ArgTraits;
// Each specialization pairs the kind that checkArgs tests with the getter that unpacks it. The
// getters assume that test has passed, since std::get throws on a variant holding another type.
// The primary template has no definition, so a method with an unsupported parameter type cannot be
// published.
template <> struct ArgTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static bool get(const Value& v) { return v.asBool(); }
};
template <> struct ArgTraits<int> {
    static constexpr ValueKind kind = ValueKind::Int;
    static int get(const Value& v) { return v.asInt(); }
};
// The value may hold an int here, because checkArgs lets Int through for Float; asFloat() does the
// widening.
template <> struct ArgTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static float get(const Value& v) { return v.asFloat(); }
};
template <> struct ArgTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::Text;
    // Refers to the text inside the argument itself, so it is valid only as long as that Value.
    static const std::string& get(const Value& v) { return v.asText(); }
};
template <> struct ArgTraits<glm::vec3> {
    static constexpr ValueKind kind = ValueKind::Vector;
    static glm::vec3 get(const Value& v) { return v.asVector(); }
};
template <> struct ArgTraits<GameObject*> {
    static constexpr ValueKind kind = ValueKind::Object;
    // The Object kind covers more than game objects, and the check looks at the kind alone. An
    // empty reference, or one to another sort of object, arrives in the method as nullptr.
    static GameObject* get(const Value& v) { return dynamic_cast<GameObject*>(v.asObject().get()); }
};
template <> struct ArgTraits<Ref<GameObject>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static Ref<GameObject> get(const Value& v) { return Ref<GameObject>(ArgTraits<GameObject*>::get(v)); }
};

namespace detail {
bool checkArgs(std::span<const ValueKind> params, std::span<const Value> args, std::string& error);
RoutineHandle startRoutineByName(Component& c, const char* name, Routine r);
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    // Writes directly into the TypeInfo it is given, which must outlive the builder.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& field(const char* name, M T::*member) {
        info_.fields.push_back(makeField<T, M>(name, member));
        return *this;
    }

    // Deduces the parameter list from the member pointer, which must be to a non-const method. A
    // method Health(int) gets params {Int} and a closure that checks one argument, unpacks it and
    // makes the call.
    template <class R, class... A>
    TypeBuilder& method(const char* name, R (T::*fn)(A...)) {
        MethodInfo m;
        m.name = name;
        // decay_t strips const and references, so a const std::string& parameter uses the
        // std::string traits.
        m.params = {ArgTraits<std::decay_t<A>>::kind...};
        m.startsRoutine = std::is_same_v<R, Routine>;
        std::vector<ValueKind> params = m.params;
        // The closure owns a copy of params because m is moved into the table below. The name is
        // captured as a bare pointer, so it must live as long as the TypeInfo; a string literal
        // does.
        m.call = [fn, name, params](Component& c, std::span<const Value> args, std::string& error) -> bool {
            if (!detail::checkArgs(params, args, error)) return false;
            // The cast is unchecked: the caller must pass a component that really is a T, or
            // derives from it.
            call(static_cast<T&>(c), fn, name, args, std::index_sequence_for<A...>{});
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

private:
    template <class R, class... A, std::size_t... I>
    static void call(T& self, R (T::*fn)(A...), const char* name, std::span<const Value> args, std::index_sequence<I...>) {
        if constexpr (std::is_same_v<R, Routine>) {
            // Calling the method yields a Routine object, which is handed to the component to run
            // under the published name. In the other branch any return value is dropped.
            detail::startRoutineByName(self, name, (self.*fn)(ArgTraits<std::decay_t<A>>::get(args[I])...));
        } else {
            (void)name;
            (self.*fn)(ArgTraits<std::decay_t<A>>::get(args[I])...);
        }
    }

    TypeInfo& info_;
};

template <class T>
TypeInfo makeTypeInfo(const char* name) {
    TypeInfo info;
    info.name = name;
    // Asking for the base first builds its TypeInfo if needed, so the chain of bases is complete
    // before this type is used.
    info.base = &T::Super::staticType();
    // Types that are abstract or lack a default constructor keep create at nullptr, so callers
    // must test it before use.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = []() -> Component* { return new T(); };
    }
    TypeBuilder<T> b(info);
    // Adds what T itself publishes; inherited entries stay in the base's tables and are found by
    // walking the base chain.
    T::describe(b);
    return info;
}

// Use it once per component, in a source file that sees the full class. The static local gives
// each type a single TypeInfo at a fixed address, which isA() depends on. The argument also
// becomes the type's name: Camera is registered as "Camera".
#define GW_REGISTER_COMPONENT(Self)                                                      \
    const ::gw::TypeInfo& Self::staticType() {                                           \
        static const ::gw::TypeInfo info = ::gw::makeTypeInfo<Self>(#Self);              \
        return info;                                                                     \
    }

} // namespace gw
