#pragma once
// The guns of the kit in shop order. The gun index is the position in this list (from 0);
// the kit's weapon number is gun index + 2 (weapon numbers 0 and 1 are the empty hands and
// the grenade hand). Guns 0 and 1 are the starting pair.
//
//   gun 0 "M1911"   weapon 2     gun 4 "Shotgun"  weapon 6
//   gun 1 "M4"      weapon 3     gun 5 "FNP"      weapon 7
//   gun 2 "MP5"     weapon 4     gun 6 "Sniper"   weapon 8
//   gun 3 "AK47"    weapon 5
//
// Each gun's values are in assets/weapons/<name>.json.

#include <array>
#include <cstdint>
#include <string_view>

namespace gw::guns {

inline constexpr std::array<std::string_view, 7> kNames = {"M1911", "M4", "MP5", "AK47", "Shotgun", "FNP", "Sniper"};
inline constexpr int32_t kCount = static_cast<int32_t>(kNames.size());
inline constexpr int32_t kWeaponNumberOffset = 2;
inline constexpr int32_t kHandsWeapon = 0;
inline constexpr int32_t kGrenadeWeapon = 1;
inline constexpr std::string_view kSniper = "Sniper";

inline constexpr int32_t weaponNumber(int32_t gunIndex) { return gunIndex + kWeaponNumberOffset; }
inline constexpr int32_t gunIndexOf(int32_t weaponNumber) { return weaponNumber - kWeaponNumberOffset; }
inline constexpr bool isGunIndex(int32_t gunIndex) { return gunIndex >= 0 && gunIndex < kCount; }

} // namespace gw::guns
