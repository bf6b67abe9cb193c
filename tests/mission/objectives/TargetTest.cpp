/*
 * Checks that enemies are fought area by area: kills add up for the current area, and when its
 * count is reached the next area's enemies are switched on. TargetTest hands areas built by code
 * straight to the component. LevelAreasTest writes them into a level template instead, and checks
 * that the level builder brings them to the mission manager's object with references into the
 * built level.
 */
#include "mission/objectives/Target.h"

#include "ObjectiveFixture.h"

#include "app/RegisterTypes.h"
#include "mission/LevelZombieInfo.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace gw::test {
namespace {

class TargetTest : public ObjectiveTest {
protected:
    // Areas of 3 and 2 enemies on the mission manager's object.
    void SetUp() override
    {
        startMission();
        const int sizes[] = {3, 2};
        std::vector<GP_TargetArea> areas;
        for (int a = 0; a < 2; ++a) {
            GP_TargetArea area;
            for (int i = 0; i < sizes[a]; ++i) {
                GameObject* e = make("Area" + std::to_string(a) + "Enemy" + std::to_string(i), {0.f, 0.f, 0.f});
                // The same objects go into the test's list and the area, so the tests can watch
                // what Target switches on and off.
                enemies[a].push_back(e);
                area.Enemyies.push_back(e);
            }
            areas.push_back(area);
        }
        target = GameObject::Find("GP_Manager")->AddComponent<Target>();
        // The areas are applied before the frame below, after which only the first area is awake.
        target->applyAreas(areas);
        frames(1);
    }
    bool areaActive(int a) const
    {
        bool all = true;
        for (GameObject* e : enemies[a]) all = all && e->activeSelf();
        return all;
    }
    // Not the opposite of areaActive(): an area with only some enemies awake fails both, so a
    // half-woken area is noticed.
    bool areaAsleep(int a) const
    {
        for (GameObject* e : enemies[a])
            if (e->activeSelf()) return false;
        return true;
    }

    Target* target = nullptr;
    std::vector<GameObject*> enemies[2];
};

TEST_F(TargetTest, KillsCountForTheCurrentAreaAndWakeTheNext)
{
    EXPECT_EQ(target->TotalArea, 2);
    EXPECT_EQ(target->currentArea, 0);
    EXPECT_TRUE(areaActive(0));
    EXPECT_TRUE(areaAsleep(1));

    // Every kill counts for the area being fought, whichever enemy died.
    kill(2);
    EXPECT_EQ(target->currentArea, 0);
    EXPECT_TRUE(areaAsleep(1));
    // The third kill fills the area of 3, so currentArea moves from 0 to 1.
    kill(1);
    EXPECT_EQ(target->GPTargetArea[0].killEnemy, 3);
    EXPECT_EQ(target->currentArea, 1);
    EXPECT_TRUE(areaActive(1));
    EXPECT_TRUE(engine.log().contains("kill enemy  = 3"));
    EXPECT_TRUE(engine.log().contains("currentArea  = 1"));

    kill(2);
    EXPECT_EQ(target->GPTargetArea[1].killEnemy, 2);
    // Equal to TotalArea, so it no longer indexes an area; later kills must leave GPTargetArea
    // alone.
    EXPECT_EQ(target->currentArea, 2);
    EXPECT_TRUE(engine.log().contains("currentArea  = 2"));

    // Past the last area kills change nothing here.
    kill(3);
    EXPECT_EQ(target->currentArea, 2);
    EXPECT_EQ(target->GPTargetArea[1].killEnemy, 2);
    EXPECT_FALSE(engine.log().contains("currentArea  = 3"));
}

// A copy of the game's assets whose mission-1 level carries target areas.
class LevelAreasTest : public ::testing::Test {
protected:
    // Order matters: the level file has to be in the copied assets, the types registered and the
    // kit installed before the scene is loaded.
    void runWithLevel(const nlohmann::json& level)
    {
        namespace fs = std::filesystem;
        fs::copy(GW_ASSETS_DIR, dir.path() / "assets", fs::copy_options::recursive);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine is created.
        std::ofstream(dir.path() / "assets/templates/mission_level1.json") << level.dump();
        EngineConfig config;
        config.assetsDir = dir.path() / "assets";
        engine = std::make_unique<Engine>(config);
        // These are static values that outlive a test, so they are reset before the scene reads
        // them.
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine->classes());
        engine->service<MissionKitLink>().install(&kit);
        std::string error;
        ASSERT_TRUE(engine->scenes().loadNow("Mission", &error)) << error;
        engine->runFrames(2);
    }

    static nlohmann::json levelWithAreas()
    {
        // In these nested braces a list of pairs that start with a string becomes a JSON object,
        // and one more pair of braces makes an array: {{"name", "C"}} is an object, {{{"name",
        // "C"}}} an array holding it.
        nlohmann::json children = {
            {{"name", "PlayerPosition"}, {"components", {{{"type", "PlayerAngle"}}}}},
            {{"name", "FlyingCamera"}, {"active", false}},
            {{"name", "otherobject"}, {"active", false}},
            {{"name", "First"}, {"children", {{{"name", "A"}}, {{"name", "B"}}}}},
            {{"name", "Second"}, {"children", {{{"name", "C"}}}}},
        };
        // "@~/" paths start at the level's own root, so "@~/First/A" is child A of First in
        // whichever copy is built.
        nlohmann::json areas = {
            {{"Enemyies", {"@~/First/A", "@~/First/B"}}},
            {{"Enemyies", {"@~/Second/C"}}},
        };
        return {{"name", "Level1"},
                {"components", {{{"type", "LevelTargetAreas"}, {"GPTargetArea", areas}}}},
                {"children", children}};
    }

    // Members are destroyed in reverse order, so the engine goes first, while the kit it was given
    // by pointer and the assets directory still exist.
    TempDir dir;
    StandInKit kit;
    std::unique_ptr<Engine> engine;
};

TEST_F(LevelAreasTest, TheBuiltLevelsAreasReachTheTarget)
{
    runWithLevel(levelWithAreas());
    // A failed ASSERT inside runWithLevel() leaves only that helper, so the test checks for itself
    // that the scene was loaded.
    ASSERT_EQ(engine->scenes().activeScene()->name(), "Mission");
    GameObject* manager = GameObject::Find("GP_Manager").get();
    Target* target = manager->GetComponent<Target>().get();
    ASSERT_NE(target, nullptr) << "added to the mission manager's object by the level builder";
    GameObject* level = manager->GetComponent<LevelZombieInfo>()->level();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(target->TotalArea, 2);
    ASSERT_EQ(target->GPTargetArea[0].Enemyies.size(), 2u);
    // The references lead into the built copy, not the template.
    EXPECT_EQ(target->GPTargetArea[0].Enemyies[0].get(), level->transform().Find("First/A")->gameObject());
    EXPECT_EQ(target->GPTargetArea[1].Enemyies[0].get(), level->transform().Find("Second/C")->gameObject());
    EXPECT_TRUE(target->GPTargetArea[0].Enemyies[1]->activeSelf());
    EXPECT_FALSE(target->GPTargetArea[1].Enemyies[0]->activeSelf());

    // The total is raised before the manager is told of the kill. The first area holds A and B, so
    // two such kills finish it and wake C.
    ++PlayerPref::KillEnemy;
    manager->GetComponent<GP_manager>()->KillEnemy();
    ++PlayerPref::KillEnemy;
    manager->GetComponent<GP_manager>()->KillEnemy();
    EXPECT_EQ(target->currentArea, 1);
    EXPECT_TRUE(target->GPTargetArea[1].Enemyies[0]->activeSelf());
}

} // namespace
} // namespace gw::test
