#pragma once
// PrefKeys: the keys of the saved progress. Every record is one 32-bit int or one 32-bit
// float under a text key; an absent key reads as 0 / 0.0. Parts call the store
// (engine/store/Prefs.h) directly with these keys; there is no typed accessor per key.
//
// Composed keys are a fixed prefix followed directly by a decimal integer (no leading zeros,
// '-' for negatives) or by a name. Spaces in a prefix are part of the key:
//   Star(0)                      == "Star 0"
//   TotalEnemyInMission(3)       == "Total Enemy In Mission 3"
//   TotalEnemiesKillInMission(3) == "Total Enemies Kill In Mission3"
//   TempPercentage(3)            == "Temp_percentage =3"
// These texts are the stored format: changing one loses the player's progress.
//
// Index conventions: gun index from 0 (shop order; the kit's weapon number is index + 2);
// mission number from 1; level-list position from 0 (mission number - 1); quest index 0..99;
// vehicle index from 0.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gw::PrefKeys {

// --- Currencies and consumables (int) ---------------------------------------------------
inline constexpr std::string_view TotalDoller = "TotalDoller";    // cash
inline constexpr std::string_view TotalMedal = "TotalMedal";      // medals
inline constexpr std::string_view TotalGarnade = "TotalGarnade";  // grenades owned
inline constexpr std::string_view TotalArmor = "TotalArmor";      // armor units owned
inline constexpr std::string_view isFirstplayed = "isFirstplayed"; // 1 once the first-run grant is paid

// --- Missions and unlocking (int) -------------------------------------------------------
inline constexpr std::string_view Total_unlock_levels = "Total_unlock_levels"; // missions open, 1 when missing
inline constexpr std::string_view IsRate = "IsRate";     // 1 once the rate offer was taken
inline constexpr std::string_view endlsess = "endlsess"; // 1 endless mode, 0 mission mode

// --- Loadout and upgrades (int) ---------------------------------------------------------
inline constexpr std::string_view upgradegrenade = "upgradegrenade"; // grenade upgrade level 1..4
inline constexpr std::string_view upgradearmor = "upgradearmor";     // armor upgrade level 1..4
inline constexpr std::string_view Primary = "Primary";               // gun index, primary slot
inline constexpr std::string_view Secandary = "Secandary";           // gun index, secondary slot
inline constexpr std::string_view TutotialComplete = "TutotialComplete"; // presence only; never written
inline constexpr std::string_view issniper = "issniper";             // only ever written as 0

// --- Statistics ---------------------------------------------------------------------------
inline constexpr std::string_view TotalEnemiesKillsInAllMissions = "Total Enemies Kills In All Missions"; // int
inline constexpr std::string_view TotalTimePlayed = "Total Time Played";     // float, seconds
inline constexpr std::string_view TotalDistanceShot = "Total Distance Shot"; // int, metres of the player's killing shots
// The shot type the head-shot component reports, and its statistics key Total(HeadShot).
inline constexpr std::string_view HeadShot = "HeadShot";
inline constexpr std::string_view TotalHeadShot = "Total HeadShot";

// --- Settings (written together when "sound" is missing) ------------------------------------
inline constexpr std::string_view sound = "sound";           // int 0/1
inline constexpr std::string_view music = "music";           // int 0/1
inline constexpr std::string_view autoshoot = "autoshoot";   // int 0/1
inline constexpr std::string_view lowquality = "lowquality"; // int 0/1
inline constexpr std::string_view sensivity = "sensivity";   // float

// --- Advertising and the level-selection screen (int) ---------------------------------------
inline constexpr std::string_view ad = "ad";                 // advertising account, 1 or 2
inline constexpr std::string_view total_coin = "total_coin"; // coins of the level-selection screen

// --- Prefixes of the composed keys ----------------------------------------------------------
inline constexpr std::string_view IsGunBuyedPrefix = "IsGunBuyed";
inline constexpr std::string_view upgradePrefix = "upgrade";
inline constexpr std::string_view PlusRangePrefix = "PlusRange";
inline constexpr std::string_view PlusDamagePrefix = "PlusDamage";
inline constexpr std::string_view PlusAccuracyPrefix = "PlusAccuracy";
inline constexpr std::string_view StarPrefix = "Star ";
inline constexpr std::string_view TotalEnemyInMissionPrefix = "Total Enemy In Mission ";
inline constexpr std::string_view TotalEnemiesKillInMissionPrefix = "Total Enemies Kill In Mission";
inline constexpr std::string_view TotalEnemiesKillsByWeaponPrefix = "Total Enemies Kills By Weapon ";
inline constexpr std::string_view TotalPrefix = "Total ";
inline constexpr std::string_view TempPercentagePrefix = "Temp_percentage =";
inline constexpr std::string_view TaskCompletedPrefix = "TaskCompleted";
inline constexpr std::string_view is_car_buyedPrefix = "is_car_buyed";

// --- Composed keys ---------------------------------------------------------------------------
// Loadout (int): owned (1) and upgrade level 0..4 of a gun; bonus points of its bars.
std::string IsGunBuyed(int32_t gunIndex);
std::string upgrade(int32_t gunIndex);
std::string upgrade(std::string_view item); // "upgrade" + "grenade" == upgradegrenade
std::string PlusRange(int32_t gunIndex);
std::string PlusDamage(int32_t gunIndex);
std::string PlusAccuracy(int32_t gunIndex);
// Star rating of a level-list entry (int), by level-list position from 0.
std::string Star(int32_t levelListPosition);
// Statistics per mission (int), by mission number from 1: the kills the mission requires,
// and the best kill count reached in it.
std::string TotalEnemyInMission(int32_t missionNo);
std::string TotalEnemiesKillInMission(int32_t missionNo);
// Kills per weapon (int), by the weapon object's name ("Sniper", "M4", "AK47", ...).
std::string TotalEnemiesKillsByWeapon(std::string_view weaponName);
// Shots of a kind (int), by the shot type text ("HeadShot", or a body part's type).
std::string Total(std::string_view shotType);
// Quest progress in percent (int; -10 x quest index once claimed), and its claimed flag.
std::string TempPercentage(int32_t questIndex);
std::string TaskCompleted(int32_t questIndex);
// Vehicle of the level-selection screen owned (int), by vehicle index from 0.
std::string is_car_buyed(int32_t vehicleIndex);

// --- Catalogue of the fixed keys --------------------------------------------------------------
enum class KeyKind { Int, Float, PresenceOnly };

struct FixedKey {
    std::string_view key;
    KeyKind kind;
};

// Every fixed key above except the prefixes and the shot type name, each once.
std::span<const FixedKey> fixedKeys();

} // namespace gw::PrefKeys
