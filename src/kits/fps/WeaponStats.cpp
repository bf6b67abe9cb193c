/*
 * Turns JSON into checked weapon values and back. A field arrives at FieldTraits read(), which
 * sends a string through load() and its asset file and anything else straight to fromJson(), so
 * both ways end in the same checks. The first fault stops the reading, and load() puts the file
 * name in front of its text. Values are gathered in a local copy and handed over at the end, so a
 * refused document leaves the caller's values as they were.
 */
#include "kits/fps/WeaponStats.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

#include <cmath>
#include <fstream>

namespace gw {

namespace {

std::string where(const WeaponStats& w) { return "weapon '" + (w.name.empty() ? std::string("?") : w.name) + "'"; }

// Accepts a whole number from lo to hi, both included, and writes `out` only on success. `w`
// serves only to name the weapon in the error.
bool readInt(const nlohmann::json& doc, const char* key, int lo, int hi, int& out, const WeaponStats& w,
             std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) { error = where(w) + ": missing '" + key + "'"; return false; }
    if (!it->is_number_integer()) { error = where(w) + ": '" + key + "' must be a whole number"; return false; }
    // Read wider than int, so that 3000000000 is refused by the range test instead of being cut
    // down to some other number first.
    long long v = it->get<long long>();
    if (v < lo || v > hi) {
        error = where(w) + ": '" + key + "' is " + std::to_string(v) + ", allowed " + std::to_string(lo) + ".." +
                std::to_string(hi);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// `positive`: the value must be above `lo`; otherwise at least `lo`.
bool readFloat(const nlohmann::json& doc, const char* key, float lo, float hi, bool positive, float& out,
               const WeaponStats& w, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) { error = where(w) + ": missing '" + key + "'"; return false; }
    if (!it->is_number()) { error = where(w) + ": '" + key + "' must be a number"; return false; }
    double v = it->get<double>();
    // With `positive`, a fireRate of 0 is refused; without it, a spread of 0 passes. The upper
    // limit itself is allowed in both cases.
    bool ok = std::isfinite(v) && (positive ? v > lo : v >= lo) && v <= hi;
    if (!ok) {
        error = where(w) + ": '" + key + "' is " + it->dump() + ", it must be " + (positive ? "above " : "at least ") +
                std::to_string(lo) + " and at most " + std::to_string(hi);
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

} // namespace

bool WeaponStats::fromJson(const nlohmann::json& doc, WeaponStats& out, std::string& error) {
    WeaponStats w;
    if (!doc.is_object()) { error = "weapon: expected an object, got " + std::string(doc.type_name()); return false; }
    auto name = doc.find("name");
    if (name == doc.end() || !name->is_string() || name->get<std::string>().empty()) {
        error = "weapon: missing 'name'";
        return false;
    }
    // Stored before the other fields are read, because where() takes the weapon's name from `w`
    // for their errors.
    w.name = name->get<std::string>();
    constexpr int kMaxRounds = 100000;
    constexpr float kBig = 1e6f;
    // The chain stops at the first failure, so `error` describes that field. maxSpare has to be
    // read before spare, whose upper limit it is: with maxSpare 90, a spare of 90 passes and 91 is
    // refused.
    bool ok = readInt(doc, "magazine", 1, kMaxRounds, w.magazine, w, error) &&
              readInt(doc, "maxSpare", 0, kMaxRounds, w.maxSpare, w, error) &&
              readInt(doc, "spare", 0, w.maxSpare, w.spare, w, error) &&
              readFloat(doc, "fireRate", 0.f, 100.f, true, w.fireRate, w, error) &&
              readFloat(doc, "spread", 0.f, 45.f, false, w.spread, w, error) &&
              readInt(doc, "pellets", 1, 32, w.pellets, w, error) &&
              readFloat(doc, "damage", 0.f, kBig, false, w.damage, w, error) &&
              readFloat(doc, "force", 0.f, kBig, false, w.force, w, error) &&
              readFloat(doc, "range", 0.f, kBig, true, w.range, w, error) &&
              readFloat(doc, "reloadTime", 0.f, 60.f, false, w.reloadTime, w, error) &&
              readFloat(doc, "meleeDamage", 0.f, kBig, false, w.meleeDamage, w, error) &&
              readFloat(doc, "meleeRange", 0.f, 100.f, true, w.meleeRange, w, error) &&
              readFloat(doc, "meleeTime", 0.f, 60.f, false, w.meleeTime, w, error);
    if (!ok) return false;
    auto silent = doc.find("silent");
    if (silent == doc.end() || !silent->is_boolean()) { error = where(w) + ": 'silent' must be true or false"; return false; }
    w.silent = silent->get<bool>();
    // Extra keys are refused as well, so a stray or misspelt one is reported instead of ignored. A
    // new field must be added to this list, to the reads above and to toJson().
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        static const char* known[] = {"name", "magazine", "maxSpare", "spare", "fireRate", "spread", "pellets",
                                      "damage", "force", "range", "silent", "reloadTime", "meleeDamage",
                                      "meleeRange", "meleeTime"};
        bool found = false;
        for (const char* k : known) found = found || it.key() == k;
        if (!found) { error = where(w) + ": unknown field '" + it.key() + "'"; return false; }
    }
    out = std::move(w);
    return true;
}

bool WeaponStats::load(const std::filesystem::path& assetsDir, const std::string& name, WeaponStats& out,
                       std::string& error) {
    // The name becomes part of a path, so '/' and '.' are refused and the file looked for sits
    // directly in the weapons folder.
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) { error = "weapon asset name '" + name + "' may hold only letters, digits, '_' and '-'"; return false; }
    }
    // An empty name passes the loop, having no characters to test, and needs its own check.
    if (name.empty()) { error = "weapon asset name is empty"; return false; }
    const std::filesystem::path path = assetsDir / "weapons" / (name + ".json");
    nlohmann::json doc;
    LoadError le;
    if (!SceneLoader::readJsonFile(path, doc, le)) {
        error = "weapon asset '" + name + "' (" + path.string() + "): " + le.message;
        return false;
    }
    if (!fromJson(doc, out, error)) {
        // The text then reads like "M4.json: weapon 'M4': missing 'spread'".
        error = path.filename().string() + ": " + error;
        return false;
    }
    return true;
}

// Writes each key that fromJson() demands, so the object can be read back. Stats that came from an
// asset name are written out in full, not as the name.
nlohmann::json WeaponStats::toJson() const {
    return {{"name", name},           {"magazine", magazine},       {"maxSpare", maxSpare},
            {"spare", spare},         {"fireRate", fireRate},       {"spread", spread},
            {"pellets", pellets},     {"damage", damage},           {"force", force},
            {"range", range},         {"silent", silent},           {"reloadTime", reloadTime},
            {"meleeDamage", meleeDamage}, {"meleeRange", meleeRange}, {"meleeTime", meleeTime}};
}

bool FieldTraits<WeaponStats>::read(const nlohmann::json& j, WeaponStats& out, FieldContext&, std::string& e) {
    if (j.is_string()) return WeaponStats::load(Engine::current().assetsDir(), j.get<std::string>(), out, e);
    // Numbers, arrays and null land here too, and fromJson() refuses them as not being objects.
    return WeaponStats::fromJson(j, out, e);
}

} // namespace gw
