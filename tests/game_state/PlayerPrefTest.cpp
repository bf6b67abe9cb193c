/*
 * Checks the initial values, the stored types and the reset of a record made of static members.
 * One table, fields(), pairs each plain member with its expected initial value and a different
 * one; mismatches() compares the live members with that table and adds the two reference members.
 * Because the members outlive a single test, the initial values are checked in a new process,
 * while the reset is checked in this one after each member has been changed.
 */
#include "game_state/PlayerPref.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace gw {
namespace {

using P = PlayerPref;
using Value = std::variant<int32_t, float, bool, std::string>;

// The record is used through its static members, so default construction is ruled out at compile
// time.
static_assert(!std::is_default_constructible_v<PlayerPref>);

// The stored types are part of the contract with the kit and every scene.
static_assert(std::is_same_v<decltype(P::MissionNo), int32_t>);
static_assert(std::is_same_v<decltype(P::LevelNo), int32_t>);
static_assert(std::is_same_v<decltype(P::MissionName), std::string>);
static_assert(std::is_same_v<decltype(P::MissionTask), std::string>);
static_assert(std::is_same_v<decltype(P::Health), int32_t>);
static_assert(std::is_same_v<decltype(P::Fov), int32_t>);
static_assert(std::is_same_v<decltype(P::TotalTimePlayed), float>);
static_assert(std::is_same_v<decltype(P::Sensitivity), float>);
// The reference members are handles to engine objects, not raw pointers. They do not fit the Value
// variant, so they are handled apart from the table.
static_assert(std::is_same_v<decltype(P::CurrentGun), Ref<GameObject>>);
static_assert(std::is_same_v<decltype(P::Menu_Loading), Ref<Slider>>);

// Hides the member's type behind a variant and two functions, so that int, float, bool and string
// members can share one list and one loop.
struct Field {
    const char* name;
    Value initial;
    std::function<Value()> read;
    std::function<void()> change; // sets a value different from the initial one
};

// The lambdas capture the member by reference, so read() returns its value at the time of the
// call, while the changed value is copied. The member must outlive the Field, which holds for
// static members. Callers name T explicitly because a string member and a literal would otherwise
// deduce different types.
template <class T>
Field field(const char* name, T& member, T initial, T changed)
{
    return Field{name, Value(initial), [&member] { return Value(member); },
                 [&member, changed] { member = changed; }};
}

// Every plain field with the value a fresh process has.
std::vector<Field> fields()
{
    // The expected values are written out here and not read from the members, so building the list
    // after a change does not alter what counts as initial. A new plain member needs a row here to
    // be covered by both tests.
    return {
        field<int32_t>("MissionNo", P::MissionNo, 1, 7),
        field<int32_t>("LevelNo", P::LevelNo, 0, 7),
        field<std::string>("MissionName", P::MissionName, "", "Night Raid"),
        field<std::string>("MissionTask", P::MissionTask, "Eleminate all Enemies in the first mission", "x"),
        field<int32_t>("TotalEnemy", P::TotalEnemy, 10, 35),
        field<int32_t>("DefuseBombTime", P::DefuseBombTime, 0, 2),
        field<bool>("isExtraItemPick", P::isExtraItemPick, false, true),
        field<int32_t>("TotalExtraTask", P::TotalExtraTask, 0, 2),
        field<int32_t>("ExtraTask_achivement", P::ExtraTask_achivement, 0, 1),
        field<int32_t>("KillEnemy", P::KillEnemy, 0, 9),
        field<int32_t>("Total_Enemy_Instantitale", P::Total_Enemy_Instantitale, 0, 4),
        field<int32_t>("Health", P::Health, 0, 100),
        field<int32_t>("BulletLeft", P::BulletLeft, 0, 30),
        field<int32_t>("Ammo", P::Ammo, 0, 60),
        field<float>("TotalTimePlayed", P::TotalTimePlayed, 0.f, 12.5f),
        field<int32_t>("Fov", P::Fov, 1, 25),
        field<bool>("IsZoom", P::IsZoom, false, true),
        field<bool>("IsPickArmor", P::IsPickArmor, false, true),
        field<bool>("IsStartArmor", P::IsStartArmor, false, true),
        field<bool>("isMinesTextShow", P::isMinesTextShow, false, true),
        field<bool>("isSkipCamera", P::isSkipCamera, false, true),
        field<bool>("IsGameOver", P::IsGameOver, false, true),
        field<bool>("IsGamePause", P::IsGamePause, false, true),
        field<bool>("IsComeFromMenu", P::IsComeFromMenu, true, false),
        field<bool>("IsReplayGame", P::IsReplayGame, false, true),
        field<bool>("is_apply_chang", P::is_apply_chang, true, false),
        field<int32_t>("TotalDoller", P::TotalDoller, 0, 500),
        field<int32_t>("TotalMedal", P::TotalMedal, 0, 500),
        field<int32_t>("TotalGrenade", P::TotalGrenade, 0, 1),
        field<int32_t>("TotalArmor", P::TotalArmor, 0, 1),
        field<int32_t>("primarygun", P::primarygun, 0, 3),
        field<int32_t>("secondarygun", P::secondarygun, 2, 1),
        field<int32_t>("CurrentGunIndex", P::CurrentGunIndex, 0, 1),
        field<std::string>("CurrentWeaponName", P::CurrentWeaponName, "Sniper", "AK47"),
        field<int32_t>("TotalQuest", P::TotalQuest, 0, 3),
        field<bool>("IsSoundOn", P::IsSoundOn, true, false),
        field<float>("Sensitivity", P::Sensitivity, 0.f, 1.f),
        field<std::string>("RewardedBonusType", P::RewardedBonusType, "Cash", "Playmode_Health"),
    };
}

// Returns the names of the members that differ from their initial value; an empty list means that
// the record is as expected.
std::vector<std::string> mismatches()
{
    std::vector<std::string> out;
    for (const Field& f : fields()) {
        // Variants are equal only when they hold the same type and the same value.
        if (f.read() != f.initial) out.emplace_back(f.name);
    }
    // Reference fields start empty. id() does not need the target types to be complete.
    if (P::CurrentGun.id().valid()) out.emplace_back("CurrentGun");
    if (P::Menu_Loading.id().valid()) out.emplace_back("Menu_Loading");
    return out;
}

// A fresh process has the initial values: the check runs in a newly started copy of this
// test program, where no other test has touched the record.
TEST(PlayerPrefDeathTest, FreshProcessHasInitialValues)
{
    // The "fast" style can run the check in a fork, which would inherit values already changed in
    // this process. The "threadsafe" style starts the program anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto bad = mismatches();
            for (const auto& name : bad) std::cerr << "wrong initial value: " << name << '\n';
            std::exit(bad.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(PlayerPref, ResetRestoresEveryInitialValue)
{
    Engine engine;
    // The two references need real objects to point at, so a scene exists before they are set.
    engine.scenes().createEmptyScene("Mission");
    PlayerPref::CurrentGun = engine.scenes().createObject("Sniper");
    PlayerPref::Menu_Loading = engine.scenes().createObject("LoadingSlder")->AddComponent<Slider>();
    // Both handles must resolve at this point; otherwise finding them empty after the reset would
    // prove nothing.
    ASSERT_TRUE(PlayerPref::CurrentGun);
    ASSERT_TRUE(PlayerPref::Menu_Loading);
    for (const Field& f : fields()) {
        f.change();
        // Guards the table itself: a row whose changed value equals its initial one would pass
        // even if the reset skipped that member.
        ASSERT_NE(f.read(), f.initial) << f.name << " was not changed by the fixture";
    }
    PlayerPref::ResetToInitialValues();
    EXPECT_EQ(mismatches(), std::vector<std::string>{});
}

} // namespace
} // namespace gw
