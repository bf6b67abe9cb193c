/*
 * Checks how weapon stats are read: from the shipped assets by gun name, from JSON built in
 * memory, and through a Weapon component in a scene. Failures are reported as error text naming
 * the weapon or asset concerned, and a refused document leaves the target struct unchanged. The
 * failing documents start from goodM4() and differ from it in the field under test, so a refusal
 * can be traced to that change.
 */
#include "kits/fps/GunCatalogue.h"
#include "kits/fps/WeaponStats.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace gw::test {
namespace {

// The base has to satisfy every rule at once, including the one between fields: spare 90 stays
// within maxSpare 180.
nlohmann::json goodM4() {
    return {{"name", "M4"},      {"magazine", 30},  {"spare", 90},      {"maxSpare", 180},   {"fireRate", 10},
            {"spread", 1.5},     {"pellets", 1},    {"damage", 18},     {"force", 2.5},      {"range", 120},
            {"silent", false},   {"reloadTime", 2}, {"meleeDamage", 30}, {"meleeRange", 1.8}, {"meleeTime", 0.7}};
}

TEST(WeaponStatsTest, EveryShippedGunLoadsUnderItsCatalogueName) {
    for (std::string_view name : guns::kNames) {
        WeaponStats w;
        std::string error;
        ASSERT_TRUE(WeaponStats::load(GW_ASSETS_DIR, std::string(name), w, error)) << error;
        EXPECT_EQ(w.name, name);
        EXPECT_LE(w.spare, w.maxSpare);
    }
    WeaponStats shotgun;
    std::string error;
    ASSERT_TRUE(WeaponStats::load(GW_ASSETS_DIR, "Shotgun", shotgun, error));
    EXPECT_GT(shotgun.pellets, 1);
}

TEST(WeaponStatsTest, FaultyValuesAreRefusedByNameNeverClamped) {
    struct Case {
        const char* field;
        nlohmann::json value;  // null: the field is removed
    };
    // Besides plain range errors, the list holds a spare of 500 that exceeds the base's maxSpare
    // of 180, a magazine of 2.5 that is not a whole number, and values of the wrong type.
    const Case cases[] = {
        {"magazine", -1}, {"magazine", 0},  {"fireRate", 0},   {"fireRate", -3}, {"damage", nullptr},
        {"spare", 500},   {"pellets", 0},   {"range", 0},      {"spread", 90},   {"silent", "no"},
        {"reloadTime", -1}, {"magazine", 2.5}, {"force", "big"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = goodM4();
        if (c.value.is_null()) doc.erase(c.field);
        else doc[c.field] = c.value;
        WeaponStats w;
        // 77 differs from the base's 30 and from the magazine values tried, so a partial write
        // would show.
        w.magazine = 77;
        std::string error;
        EXPECT_FALSE(WeaponStats::fromJson(doc, w, error)) << c.field << " = " << c.value.dump();
        EXPECT_NE(error.find("weapon 'M4'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(w.magazine, 77) << "a refused asset leaves the target untouched";
    }
    nlohmann::json extra = goodM4();
    // The real magazine field is still present, so what gets refused is the unknown key, not a
    // missing value.
    extra["magazin"] = 3;
    WeaponStats w;
    std::string error;
    EXPECT_FALSE(WeaponStats::fromJson(extra, w, error));
    EXPECT_NE(error.find("magazin"), std::string::npos);
}

TEST(WeaponStatsTest, AssetNamesCannotLeaveTheWeaponsFolder) {
    WeaponStats w;
    std::string error;
    // This name fails the check on its characters, before a file matters; the next one passes that
    // check and fails because no such asset exists.
    EXPECT_FALSE(WeaponStats::load(GW_ASSETS_DIR, "../scenes/Menu", w, error));
    EXPECT_NE(error.find("may hold only"), std::string::npos) << error;
    EXPECT_FALSE(WeaponStats::load(GW_ASSETS_DIR, "NoSuchGun", w, error));
    EXPECT_NE(error.find("NoSuchGun"), std::string::npos) << error;
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the scene test needs a fixture name
// of its own.
class WeaponSceneTest : public FpsLevelTest {};

TEST_F(WeaponSceneTest, ASceneWithAFaultyWeaponIsRefusedNamingIt) {
    nlohmann::json bad = goodM4();
    bad["magazine"] = -5;
    nlohmann::json zeroRate = goodM4();
    zeroRate["name"] = "AK47";
    zeroRate["fireRate"] = 0;
    for (const nlohmann::json& stats : {bad, zeroRate}) {
        nlohmann::json scene = {{"objects", {{{"name", "Gun"}, {"components", {{{"type", "Weapon"}, {"stats", stats}}}}}}}};
        std::string error = sceneError(scene.dump());
        ASSERT_FALSE(error.empty());
        EXPECT_NE(error.find("weapon '" + stats["name"].get<std::string>() + "'"), std::string::npos) << error;
        // The refusal covers the whole scene: the object that carried the faulty weapon must not
        // be left behind.
        EXPECT_EQ(object("Gun"), nullptr);
    }
}

} // namespace
} // namespace gw::test
