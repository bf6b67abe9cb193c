/*
 * Converts between an enum and JSON through a table of names, where a name's position is the
 * enum's numeric value. read() takes either a name or an integer, while write() prefers the name,
 * so a value loaded as a number is saved as text. The macro wraps both in a FieldTraits
 * specialisation that builds a small view of the table on each call.
 */
#pragma once
// NamedEnumField: scene-file reading of an enum written by name ("MiddleCenter") or by its
// number. Used by the FieldTraits specialisations of the UI and kit enums.

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace gw {

template <class E, std::size_t N>
struct NamedEnumField {
    // Held by reference, so the array must outlive this object. Its order must match enumerators
    // that count up from 0 without gaps.
    const std::array<const char*, N>& names;

    std::string typeName() const {
        std::string s = "one of";
        for (const char* n : names) s += std::string(" \"") + n + "\"";
        return s;
    }
    // `out` is written only on success; on failure it keeps its old value and `error` is filled.
    // Names must match exactly, case included. With nine names, 8 is accepted while 9 and -1 fail.
    bool read(const nlohmann::json& j, E& out, std::string& error) const {
        if (j.is_number_integer()) {
            const long long v = j.get<long long>();
            if (v >= 0 && v < static_cast<long long>(N)) {
                out = static_cast<E>(v);
                return true;
            }
        } else if (j.is_string()) {
            const std::string s = j.get<std::string>();
            for (std::size_t i = 0; i < N; ++i) {
                if (s == names[i]) {
                    out = static_cast<E>(i);
                    return true;
                }
            }
        }
        error = "expected " + typeName() + ", got " + j.dump();
        return false;
    }
    void write(const E& v, nlohmann::json& j) const {
        const auto i = static_cast<std::size_t>(v);
        // A value outside the table is written as its number, which read() refuses.
        j = i < N ? nlohmann::json(names[i]) : nlohmann::json(static_cast<long long>(i));
    }
};

// Declares FieldTraits<E> over a names array (in the .cpp that describes the fields).
#define GW_NAMED_ENUM_FIELD(E, NAMES)                                                                   \
    template <>                                                                                        \
    struct FieldTraits<E> {                                                                            \
        static ::gw::NamedEnumField<E, std::tuple_size_v<std::decay_t<decltype(NAMES)>>> f() { return {NAMES}; } \
        static std::string name() { return f().typeName(); }                                          \
        static bool read(const nlohmann::json& j, E& out, FieldContext&, std::string& e) { return f().read(j, out, e); } \
        static void write(const E& v, nlohmann::json& j, FieldContext&) { f().write(v, j); }          \
    };

} // namespace gw
