/*
 * Builds the text keys of the saved progress and lists those that need no index or name. Each
 * public builder picks a prefix and hands it with its argument to compose(), whose overload
 * follows the argument's type. Arguments are not range-checked, so a wrong index still yields a
 * well-formed key, only for a different record.
 */
#include "game_state/PrefKeys.h"

#include <array>

namespace gw::PrefKeys {

namespace {

std::string compose(std::string_view prefix, int32_t value)
{
    std::string key(prefix);
    key += std::to_string(value);
    return key;
}

// An empty name is accepted and returns the bare prefix.
std::string compose(std::string_view prefix, std::string_view name)
{
    std::string key;
    key.reserve(prefix.size() + name.size());
    key.append(prefix);
    key.append(name);
    return key;
}

// The array's size is deduced from its entries, so a new fixed key needs one line here; without it
// the constant still works as a key but is absent from fixedKeys().
constexpr std::array kFixedKeys{
    FixedKey{TotalDoller, KeyKind::Int},
    FixedKey{TotalMedal, KeyKind::Int},
    FixedKey{TotalGarnade, KeyKind::Int},
    FixedKey{TotalArmor, KeyKind::Int},
    FixedKey{isFirstplayed, KeyKind::Int},
    FixedKey{Total_unlock_levels, KeyKind::Int},
    FixedKey{IsRate, KeyKind::Int},
    FixedKey{endlsess, KeyKind::Int},
    FixedKey{upgradegrenade, KeyKind::Int},
    FixedKey{upgradearmor, KeyKind::Int},
    FixedKey{Primary, KeyKind::Int},
    FixedKey{Secandary, KeyKind::Int},
    FixedKey{TutotialComplete, KeyKind::PresenceOnly},
    FixedKey{issniper, KeyKind::Int},
    FixedKey{TotalEnemiesKillsInAllMissions, KeyKind::Int},
    FixedKey{TotalTimePlayed, KeyKind::Float},
    FixedKey{TotalDistanceShot, KeyKind::Int},
    FixedKey{TotalHeadShot, KeyKind::Int},
    FixedKey{sound, KeyKind::Int},
    FixedKey{music, KeyKind::Int},
    FixedKey{autoshoot, KeyKind::Int},
    FixedKey{lowquality, KeyKind::Int},
    FixedKey{sensivity, KeyKind::Float},
    FixedKey{ad, KeyKind::Int},
    FixedKey{total_coin, KeyKind::Int},
};

} // namespace

std::string IsGunBuyed(int32_t gunIndex) { return compose(IsGunBuyedPrefix, gunIndex); }
std::string upgrade(int32_t gunIndex) { return compose(upgradePrefix, gunIndex); }
// Reaches fixed keys too: "armor" gives "upgradearmor", the same record as the upgradearmor
// constant.
std::string upgrade(std::string_view item) { return compose(upgradePrefix, item); }
std::string PlusRange(int32_t gunIndex) { return compose(PlusRangePrefix, gunIndex); }
std::string PlusDamage(int32_t gunIndex) { return compose(PlusDamagePrefix, gunIndex); }
std::string PlusAccuracy(int32_t gunIndex) { return compose(PlusAccuracyPrefix, gunIndex); }
std::string Star(int32_t levelListPosition) { return compose(StarPrefix, levelListPosition); }
std::string TotalEnemyInMission(int32_t missionNo) { return compose(TotalEnemyInMissionPrefix, missionNo); }
std::string TotalEnemiesKillInMission(int32_t missionNo) { return compose(TotalEnemiesKillInMissionPrefix, missionNo); }
std::string TotalEnemiesKillsByWeapon(std::string_view weaponName) { return compose(TotalEnemiesKillsByWeaponPrefix, weaponName); }
// "HeadShot" gives "Total HeadShot", the record TotalHeadShot also names, so prefix and constant
// must change together.
std::string Total(std::string_view shotType) { return compose(TotalPrefix, shotType); }
std::string TempPercentage(int32_t questIndex) { return compose(TempPercentagePrefix, questIndex); }
std::string TaskCompleted(int32_t questIndex) { return compose(TaskCompletedPrefix, questIndex); }
std::string is_car_buyed(int32_t vehicleIndex) { return compose(is_car_buyedPrefix, vehicleIndex); }

// The span views a constant with static storage, so it stays valid after the call and allocates
// nothing.
std::span<const FixedKey> fixedKeys() { return kFixedKeys; }

} // namespace gw::PrefKeys
