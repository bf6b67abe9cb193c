#pragma once
// WeaponStats: the fixed values of one weapon, as its asset gives them (assets/weapons/NAME.json)
// or inline in a scene or template. Every value must be present and in range; a faulty asset
// is refused with the weapon's name and the offending field, never clamped.
//
// Units: rounds; fireRate in shots per second (> 0); spread in degrees of cone half-angle;
// damage and meleeDamage in hit points per pellet / strike; force in impulse newton-seconds
// per pellet; range and meleeRange in metres; reloadTime and meleeTime in seconds of scaled
// time.
//
// In a scene a weapon's "stats" field is either the asset name ("M4", read from
// assets/weapons/M4.json) or an object with every field below.

#include "engine/core/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace gw {

struct WeaponStats {
    std::string name;          // "Sniper", "M4", ... : also the weapon object's name
    int magazine = 0;          // rounds per magazine, >= 1
    int spare = 0;             // spare rounds at start, 0..maxSpare
    int maxSpare = 0;          // most spare rounds carried, >= 0
    float fireRate = 0.f;      // shots per second, > 0
    float spread = 0.f;        // degrees, 0..45
    int pellets = 1;           // rays per shot, 1..32 (the shotgun fires several)
    float damage = 0.f;        // >= 0
    float force = 0.f;         // >= 0
    float range = 0.f;         // > 0
    bool silent = false;       // NPCs do not hear it fire
    float reloadTime = 0.f;    // >= 0
    float meleeDamage = 0.f;   // >= 0
    float meleeRange = 0.f;    // > 0
    float meleeTime = 0.f;     // >= 0, seconds between strikes

    // Reads and checks every field of `doc`. False with `error` naming the weapon and field.
    static bool fromJson(const nlohmann::json& doc, WeaponStats& out, std::string& error);
    // Reads assets/weapons/NAME.json under `assetsDir`. False with `error` naming the file.
    static bool load(const std::filesystem::path& assetsDir, const std::string& name, WeaponStats& out,
                     std::string& error);
    nlohmann::json toJson() const;
};

template <>
struct FieldTraits<WeaponStats> {
    static std::string name() { return "weapon asset name or weapon object"; }
    static bool read(const nlohmann::json& j, WeaponStats& out, FieldContext&, std::string& e);
    static void write(const WeaponStats& v, nlohmann::json& j, FieldContext&) { j = v.toJson(); }
};

} // namespace gw
