/*
 * Checks how LevelZombieInfo on GP_Manager turns the mission and level numbers in PlayerPref into
 * a built level, a placed player and an intro, or falls back to the Menu scene. The MissionTest
 * cases set PlayerPref before the mission starts, advance time or kills, then read the manager,
 * the HUD, the log and the placements the kit recorded. LevelFileTest runs its own engine over a
 * copied asset tree, with a generated level written into it before the scene loads.
 */
#include "mission/MissionFixture.h"

#include "app/RegisterTypes.h"
#include "engine/graphics/Camera.h"
#include "kits/touch/TouchControls.h"
#include "mission/LevelZombieInfo.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace gw::test {
namespace {

// Looked up afresh on each call, so it follows scene changes. Both results are dereferenced
// unchecked: call it only while a scene with GP_Manager is loaded.
LevelZombieInfo& builder() { return *GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>(); }

TEST_F(MissionTest, MenuPathBuildsTheLevelOfTheMissionWhenLevelNoIsUnset)
{
    // Guards the premise: with LevelNo still 0, the Level1 built below can't have come from a
    // level number set beforehand.
    ASSERT_EQ(PlayerPref::LevelNo, 0);  // a fresh process
    startMission();
    ASSERT_NE(builder().level(), nullptr);
    EXPECT_EQ(builder().level()->name(), "Level1");
    EXPECT_EQ(kit.placements, 1);
    EXPECT_EQ(kit.placed.position, glm::vec3(0.f, 0.f, 10.f));
    EXPECT_EQ(kit.placed.minimumX, -60.f);
    EXPECT_EQ(kit.placed.maximumX, 60.f);
    EXPECT_FALSE(PlayerPref::IsComeFromMenu);
    // The briefing and the fly-through, then play.
    EXPECT_TRUE(shown("/HUD/Briefing"));
    EXPECT_FALSE(TouchControls::Find()->IsShown() && builder().FlyCamera->activeSelf());
    // Long enough for briefing and fly-through to run out by themselves; no skip is pressed here.
    seconds(17);
    EXPECT_TRUE(TouchControls::Find()->IsShown());
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>()->farClipPlane, 500.f);
    EXPECT_FLOAT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>()->nearClipPlane, 0.01f);
    EXPECT_FALSE(shown("/HUD/SkipButton"));
    EXPECT_FALSE(engine.log().containsFragment("has no FlythroughCameraController"));
}

TEST_F(MissionTest, ReplayPathBuildsTheLevelAtStart)
{
    PlayerPref::IsReplayGame = true;
    PlayerPref::IsComeFromMenu = false;
    PlayerPref::LevelNo = PlayerPref::MissionNo = 1;
    startMission();
    ASSERT_NE(builder().level(), nullptr);
    EXPECT_EQ(kit.placements, 1);
    EXPECT_TRUE(PlayerPref::IsReplayGame);
    // No time is stepped after the start, so the fly-through is still running and its skip button
    // is up.
    EXPECT_TRUE(shown("/HUD/TargetTask"));
    EXPECT_TRUE(shown("/HUD/SkipButton"));
    EXPECT_TRUE(builder().FlyCamera->activeSelf());
    EXPECT_TRUE(builder().Otherobject->activeSelf());
}

TEST_F(MissionTest, EndEnemyIsReleasedWhenOneKillRemains)
{
    startMission();
    GameObject* finalZombie = builder().End_Zombie.get();
    ASSERT_NE(finalZombie, nullptr);
    // The threshold lies between the eighth and ninth kill: after eight the zombie is still
    // inactive, and one more activates it. A frame follows each step so the manager can react to
    // the count.
    kill(8);
    frames(1);
    EXPECT_FALSE(finalZombie->activeSelf());
    kill(1);
    frames(1);
    EXPECT_TRUE(finalZombie->activeSelf());
    EXPECT_TRUE(builder().is_last_zombie_instantiate);
    EXPECT_EQ(PlayerPref::Total_Enemy_Instantitale, 0);
}

TEST_F(MissionTest, AMissionOutsideTheTableReturnsToTheMenu)
{
    PlayerPref::MissionNo = PlayerPref::LevelNo = 99;
    std::string error;
    // The load itself succeeds even for mission 99; the switch to Menu shows only after the frames
    // that follow.
    ASSERT_TRUE(engine.scenes().loadNow("Mission", &error)) << error;
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Menu");
    EXPECT_TRUE(engine.log().containsFragment("mission 99 (level 99) has no level"));
}

TEST_F(MissionTest, AListedMissionWithoutItsLevelYetReturnsToTheMenu)
{
    PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
    // The list has a slot for mission 1 but it holds null, so this reaches a different message
    // from the out-of-table case above.
    loadScene(R"({"objects": [{"name": "GP_Manager", "components": [{"type": "LevelZombieInfo", "GOLevel": [null]}]}]})");
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Menu");
    EXPECT_TRUE(engine.log().containsFragment("mission 1 has no level template in the level list"));
}

// A copy of the game's assets whose mission-1 level is replaced, for the level faults.
class LevelFileTest : public ::testing::Test {
protected:
    static EngineConfig configFor(const std::filesystem::path& assets)
    {
        EngineConfig c;
        c.assetsDir = assets;
        return c;
    }

    void runWithLevel(const nlohmann::json& level)
    {
        namespace fs = std::filesystem;
        // Without an overwrite option the copy throws on files that already exist, so "assets"
        // must be gone before a second call in the same test.
        fs::copy(GW_ASSETS_DIR, dir.path() / "assets", fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the level is fully on disk
        // before the engine starts.
        std::ofstream(dir.path() / "assets/templates/mission_level1.json") << level.dump();
        engine = std::make_unique<Engine>(configFor(dir.path() / "assets"));
        // PlayerPref is static and outlives each engine, so values from an earlier run are
        // cleared. Types and kit must be in place before the scene that uses them loads.
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine->classes());
        engine->service<MissionKitLink>().install(&kit);
        std::string error;
        // A failed ASSERT leaves only this helper, not the calling test, so callers check the
        // active scene themselves.
        ASSERT_TRUE(engine->scenes().loadNow("Mission", &error)) << error;
        engine->runFrames(3);
    }

    // Builds a level whose flags each leave out one part; angle has no effect without
    // playerPosition. The outermost braces around a component make a one-element array, as
    // "components" is a list.
    static nlohmann::json level(bool playerPosition, bool angle, bool flying, bool other, bool finalZombie)
    {
        nlohmann::json children = nlohmann::json::array();
        if (playerPosition) {
            nlohmann::json p = {{"name", "PlayerPosition"}, {"transform", {{"position", {1, 0, 2}}}}};
            if (angle) p["components"] = {{{"type", "PlayerAngle"}, {"PlayerLookRation", {0, 90, 0}}}};
            children.push_back(p);
        }
        if (flying) children.push_back({{"name", "FlyingCamera"}, {"active", false}});
        if (other) children.push_back({{"name", "otherobject"}, {"active", false}});
        if (finalZombie) children.push_back({{"name", "FinalZombie"}, {"active", false}});
        return {{"name", "Level1"},
                {"components", {{{"type", "LevelMissionInfo"}, {"GPMissionInfo", {{"TotalExtraItemTime", 2}, {"IsExtraItemPick", true}, {"TotalExtraItemPick", 1}}}}}},
                {"children", children}};
    }

    std::string activeScene() const { return engine->scenes().activeScene()->name(); }

    // Members are destroyed in reverse order: the engine goes first, while the kit it points to
    // and its asset directory still exist.
    TempDir dir;
    StandInKit kit;
    std::unique_ptr<Engine> engine;
};

TEST_F(LevelFileTest, LevelValuesReachTheManagerAndFinalZombieIsOptional)
{
    runWithLevel(level(true, true, true, true, false));
    ASSERT_EQ(activeScene(), "Mission");
    // TotalExtraItemTime 2 arrives as DefuseBombTime 2 and reads "2:00" on the HUD, so the unit is
    // minutes. The yaw of 90 below is the middle value of PlayerLookRation {0, 90, 0}.
    EXPECT_EQ(PlayerPref::DefuseBombTime, 2);
    EXPECT_TRUE(PlayerPref::isExtraItemPick);
    EXPECT_EQ(PlayerPref::TotalExtraTask, 1);
    EXPECT_EQ(GameObject::Find("HUD")->transform().Find("Menu/TxtTime")->gameObject()->GetComponent<Text>()->text, "2:00");
    EXPECT_EQ(kit.placed.yaw, 90.f);
    EXPECT_EQ(kit.placed.position, glm::vec3(1.f, 0.f, 2.f));
    // The generated FlyingCamera carries no components, which is logged but doesn't reject the
    // level.
    EXPECT_TRUE(engine->log().containsFragment("Level 'Level1' has no FlythroughCameraController"));

    // Nothing ends such an intro; the skip button still gives the HUD row back.
    GameObject* hud = GameObject::Find("HUD")->transform().Find("Menu")->gameObject();
    ASSERT_FALSE(hud->activeInHierarchy());
    GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>()->skipFlyCamera();
    EXPECT_TRUE(hud->activeInHierarchy());
}

TEST_F(LevelFileTest, MissingPartsAreNamedAndSendThePlayerToTheMenu)
{
    struct Case { nlohmann::json level; const char* named; };
    const Case cases[] = {
        {level(false, false, true, true, true), "lacks \"PlayerPosition\""},
        {level(true, false, true, true, true), "\"PlayerPosition\" with its PlayerAngle"},
        {level(true, true, false, true, true), "\"FlyingCamera\""},
        {level(true, true, true, false, true), "\"otherobject\""},
    };
    for (const Case& c : cases) {
        runWithLevel(c.level);
        EXPECT_EQ(activeScene(), "Menu") << c.named;
        EXPECT_TRUE(engine->log().containsFragment(c.named)) << c.named;
        // The kit lives across the whole loop and its count isn't reset here, so zero means no
        // case so far has placed the player.
        EXPECT_EQ(kit.placements, 0) << c.named;
        // The old engine goes before its assets are deleted and before the next is built;
        // assigning over it would construct the new one first. Removing the directory lets the
        // next copy succeed.
        engine.reset();
        std::filesystem::remove_all(dir.path() / "assets");
    }
}

} // namespace
} // namespace gw::test
