/*
 * Pins the exact text of the keys under which progress is stored. Composed keys are compared with
 * literal strings, the composers are compared with the fixed constants for the same names, and the
 * catalogue of fixed keys is compared as a whole with an expected map of key and kind.
 */
#include "game_state/PrefKeys.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

namespace gw {
namespace {

namespace K = PrefKeys;

// Holds the composer's result beside the literal text, so all the composers can share one loop
// whatever their argument type.
struct Composed {
    std::string actual;
    std::string expected;
};

// The stored texts of the composed keys; a change here loses saved progress.
TEST(PrefKeys, ComposedKeysHaveTheStoredTexts)
{
    // Spacing differs between keys and is part of the stored text: Star(14) gives "Star 14" and
    // TotalEnemyInMission(3) has a space before the number, but TotalEnemiesKillInMission(3) has
    // none.
    const Composed cases[] = {
        {K::IsGunBuyed(0), "IsGunBuyed0"},
        {K::IsGunBuyed(2), "IsGunBuyed2"},
        {K::upgrade(1), "upgrade1"},
        {K::upgrade("grenade"), "upgradegrenade"},
        {K::upgrade("armor"), "upgradearmor"},
        {K::PlusRange(3), "PlusRange3"},
        {K::PlusDamage(4), "PlusDamage4"},
        {K::PlusAccuracy(10), "PlusAccuracy10"},
        {K::Star(0), "Star 0"},
        {K::Star(14), "Star 14"},
        {K::TotalEnemyInMission(3), "Total Enemy In Mission 3"},
        {K::TotalEnemiesKillInMission(3), "Total Enemies Kill In Mission3"},
        {K::TotalEnemiesKillInMission(12), "Total Enemies Kill In Mission12"},
        {K::TotalEnemiesKillsByWeapon("AK47"), "Total Enemies Kills By Weapon AK47"},
        {K::TotalEnemiesKillsByWeapon(""), "Total Enemies Kills By Weapon "},
        {K::Total("HeadShot"), "Total HeadShot"},
        {K::Total("Leg"), "Total Leg"},
        {K::TempPercentage(3), "Temp_percentage =3"},
        {K::TempPercentage(99), "Temp_percentage =99"},
        {K::TaskCompleted(11), "TaskCompleted11"},
        {K::is_car_buyed(0), "is_car_buyed0"},
        // Ordinary integer text: no leading zeros, a minus sign for negatives.
        {K::IsGunBuyed(-1), "IsGunBuyed-1"},
        {K::Star(-20), "Star -20"},
        {K::TempPercentage(INT32_MIN), "Temp_percentage =-2147483648"},
        {K::TaskCompleted(INT32_MAX), "TaskCompleted2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(PrefKeys, NamedComposersAgreeWithTheFixedKeys)
{
    // The same entry can be reached through a composer or through a constant. If the two texts
    // differed, a value written one way would not be found the other way.
    EXPECT_EQ(K::upgrade("grenade"), K::upgradegrenade);
    EXPECT_EQ(K::upgrade("armor"), K::upgradearmor);
    EXPECT_EQ(K::Total(K::HeadShot), K::TotalHeadShot);
}

TEST(PrefKeys, FixedKeyCatalogueHasEveryStoredKeyOnceWithItsKind)
{
    using Kind = K::KeyKind;
    // Spellings are compared exactly as they stand, so tidying one changes the key.
    const std::map<std::string, Kind> expected = {
        {"TotalDoller", Kind::Int},
        {"TotalMedal", Kind::Int},
        {"TotalGarnade", Kind::Int},
        {"TotalArmor", Kind::Int},
        {"isFirstplayed", Kind::Int},
        {"Total_unlock_levels", Kind::Int},
        {"IsRate", Kind::Int},
        {"endlsess", Kind::Int},
        {"upgradegrenade", Kind::Int},
        {"upgradearmor", Kind::Int},
        {"Primary", Kind::Int},
        {"Secandary", Kind::Int},
        {"TutotialComplete", Kind::PresenceOnly},
        {"issniper", Kind::Int},
        {"Total Enemies Kills In All Missions", Kind::Int},
        {"Total Time Played", Kind::Float},
        {"Total Distance Shot", Kind::Int},
        {"Total HeadShot", Kind::Int},
        {"sound", Kind::Int},
        {"music", Kind::Int},
        {"autoshoot", Kind::Int},
        {"lowquality", Kind::Int},
        {"sensivity", Kind::Float},
        {"ad", Kind::Int},
        {"total_coin", Kind::Int},
    };
    std::map<std::string, Kind> actual;
    for (const auto& k : K::fixedKeys()) {
        // emplace() refuses a key that is already present, which exposes a duplicate here; the
        // finished map alone could not show it.
        EXPECT_TRUE(actual.emplace(std::string(k.key), k.kind).second) << "listed twice: " << k.key;
    }
    // Comparing whole maps catches a missing key, an extra key and a wrong kind alike.
    EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace gw
