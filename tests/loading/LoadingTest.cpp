/*
 * Builds menu scenes in JSON with a chosen number of missions and loading bars, calls LoadLevel
 * and checks what reaches the static PlayerPref fields, which bar shows and which scene is active.
 * A good mission number copies its table entry, shows its bar and starts a background load that
 * takes several frames. A bad one must leave the fields, the bars and the scene as they were.
 */
#include "LoadingFixture.h"

#include "engine/ui/Slider.h"
#include "game_state/PlayerPref.h"
#include "loading/Loading.h"

#include <nlohmann/json.hpp>

namespace gw::test {
namespace {

// The menu: a mission table of `missions` entries ("Mission k", "Task k", 10 + k kills) and
// a level list of `bars` hidden loading bars, the loader on "Menu Manager".
std::string menuScene(int missions, int bars, bool withTable = true) {
    // Each list starts as a copy of the empty array, because a default-made nlohmann::json is null
    // and would be written as null if nothing were added.
    nlohmann::json names = nlohmann::json::array(), tasks = names, dates = names, places = names, kills = names;
    for (int k = 1; k <= missions; ++k) {
        names.push_back("Mission " + std::to_string(k));
        tasks.push_back("Task " + std::to_string(k));
        dates.push_back("Day " + std::to_string(k));
        places.push_back("Place " + std::to_string(k));
        kills.push_back(10 + k);
    }
    nlohmann::json barObjects = nlohmann::json::array(), barRefs = nlohmann::json::array();
    for (int b = 0; b < bars; ++b) {
        // nlohmann::json turns a brace list into an object when every element is a pair starting
        // with a string, and into an array otherwise. The extra braces around the component are
        // what make components an array of objects.
        barObjects.push_back({{"name", "Bar" + std::to_string(b)}, {"active", false}, {"components", {{{"type", "Slider"}}}}});
        barRefs.push_back("@/Levels/Bar" + std::to_string(b));
    }
    nlohmann::json loading = {{"type", "Loading"}, {"LoadingSlder", barRefs}};
    // Without this reference the loader has no mission table, although the AllMissionInfo object
    // is still in the scene.
    if (withTable) loading["info"] = "@/AllMissionInfo";
    nlohmann::json doc = {{"objects",
                           {{{"name", "AllMissionInfo"},
                             {"components",
                              {{{"type", "AllMissionInfo"}, {"MissionName", names}, {"MissionTask", tasks}, {"MissionDate", dates},
                                {"MissionLocation", places}, {"TotalKillInMission", kills}}}}},
                            {{"name", "Levels"}, {"children", barObjects}},
                            {{"name", "Menu Manager"}, {"components", {loading}}}}}};
    return doc.dump();
}

class LoadingTest : public LoadingFixture {
protected:
    void makeMenu(int missions, int bars, bool withTable = true) {
        loadScene(menuScene(missions, bars, withTable), "Menu");
        loader = object("Menu Manager")->GetComponent<Loading>().get();
        // Both flags are static and outlive the scene, so they are set to the opposite of what a
        // successful LoadLevel leaves; a call that does not touch them is then noticed.
        PlayerPref::IsComeFromMenu = false;
        PlayerPref::IsReplayGame = true;
    }
    // The bars start inactive, so they are reached through their active parent, whose transform
    // also finds inactive children.
    Slider* bar(int b) { return GameObject::Find("Levels").get()->transform().Find("Bar" + std::to_string(b))->gameObject()->GetComponent<Slider>().get(); }
    Loading* loader = nullptr;
};

TEST_F(LoadingTest, AMissionCopiesItsEntryShowsItsBarAndLoadsTheMissionScene) {
    struct Case {
        int mission;
        const char* task;
        const char* name;
        int kills;
    };
    // Mission numbers count from 1: mission 3 uses entry 2 of the table, with 10 + 3 = 13 kills,
    // and shows Bar2.
    for (const Case& c : {Case{1, "Task 1", "Mission 1", 11}, Case{3, "Task 3", "Mission 3", 13}}) {
        SCOPED_TRACE(c.mission);
        makeMenu(3, 3);
        // Both cases share one engine, so lines logged by the first must not satisfy the second.
        engine.log().clear();
        loader->LoadLevel(c.mission);

        EXPECT_EQ(PlayerPref::MissionNo, c.mission);
        EXPECT_EQ(PlayerPref::LevelNo, c.mission);
        EXPECT_EQ(PlayerPref::MissionTask, c.task);
        EXPECT_EQ(PlayerPref::MissionName, c.name);
        EXPECT_EQ(PlayerPref::TotalEnemy, c.kills);
        EXPECT_TRUE(engine.log().contains("total kill in names are " + std::to_string(c.kills)));
        EXPECT_TRUE(PlayerPref::IsComeFromMenu);
        EXPECT_FALSE(PlayerPref::IsReplayGame);
        EXPECT_TRUE(loader->is_open_scene);
        Slider* shown = bar(c.mission - 1);
        EXPECT_EQ(PlayerPref::Menu_Loading.get(), shown);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(bar(b)->gameObject()->activeSelf(), b == c.mission - 1) << "bar " << b;

        // The bar follows the background load frame by frame until the mission scene
        // switches in (on the fourth frame, at the end of it): the mission number never
        // picks the scene.
        std::vector<float> progress;
        for (int f = 0; f < 3; ++f) {
            frames(1);
            ASSERT_EQ(sceneName(), "Menu");
            progress.push_back(shown->value());
        }
        // The vectors are compared exactly, with one value read after each of the three frames.
        EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.3f, 0.6f}));
        frames(1);
        EXPECT_EQ(sceneName(), "Mission");
        EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 1);
        // This object exists only in the Mission scene file, so finding it shows that the content
        // was loaded and not just the name changed.
        EXPECT_TRUE(object("MissionMarker"));
    }
}

TEST_F(LoadingTest, AMissionOutsideTheTableOrTheBarListLoadsNothing) {
    struct Case {
        const char* what;
        int missions, bars, mission;
        bool withTable;
    };
    // Mission k needs index k - 1 in both lists. With 3 missions and 2 bars, mission 3 has a table
    // entry but no bar at index 2, and mission 0 would ask for index -1.
    const Case cases[] = {
        {"mission 0", 3, 3, 0, true},
        {"negative mission", 3, 3, -2, true},
        {"past both lists", 3, 3, 4, true},
        {"in the table, past the bars", 3, 2, 3, true},
        {"in the bars, past the table", 2, 3, 3, true},
        {"no mission table", 3, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the starting values that the checks below expect: mission 1, level 0 and 10
        // enemies.
        PlayerPref::ResetToInitialValues();
        makeMenu(c.missions, c.bars, c.withTable);
        engine.log().clear();
        loader->LoadLevel(c.mission);
        // A real load switches scenes on the fourth frame, so six frames are enough for a load
        // started by mistake to show.
        frames(6);

        EXPECT_EQ(sceneName(), "Menu");
        EXPECT_FALSE(loader->is_open_scene);
        EXPECT_EQ(PlayerPref::MissionNo, 1);
        EXPECT_EQ(PlayerPref::LevelNo, 0);
        EXPECT_EQ(PlayerPref::TotalEnemy, 10);
        EXPECT_FALSE(PlayerPref::Menu_Loading);
        EXPECT_FALSE(PlayerPref::IsComeFromMenu); // untouched
        for (int b = 0; b < c.bars; ++b) EXPECT_FALSE(bar(b)->gameObject()->activeSelf());
        EXPECT_TRUE(logged("nothing loaded") || logged("not loaded"));
        EXPECT_FALSE(logged("total kill in names are"));
    }
}

} // namespace
} // namespace gw::test
