/*
 * Loads mission tables through the scene loader and checks the component that comes out. Each test
 * passes its lists as JSON to load(), which wraps them in a one-object scene, and then looks the
 * component up with table(). The cases cover a complete table, lists of unequal length, an empty
 * table and tables that the loader must refuse.
 */
#include "game_state/AllMissionInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game_state/RegisterGameStateTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace gw {
namespace {

using nlohmann::json;

class AllMissionInfoTest : public testing::Test {
protected:
    // The scene loader can build the component only once its type is registered, so this precedes
    // any load.
    AllMissionInfoTest() { registerGameStateTypes(engine.classes()); }

    // A scene with one object "AllMissionInfo" carrying the table given as `fields`.
    bool load(const json& fields, std::string* error = nullptr)
    {
        // Works on a copy, so the caller's table stays as it was when the type is added.
        json component = fields;
        component["type"] = "AllMissionInfo";
        // The explicit json::array calls keep the one-element lists arrays; a bare brace list may
        // be read as an object or collapse into its element.
        const json doc = {{"objects", json::array({{{"name", "AllMissionInfo"}, {"components", json::array({component})}}})}};
        return engine.scenes().loadFromJson(doc, "MissionTable", error);
    }

    // Searches by name on each call, so it reflects the latest load. Null means that the object or
    // its component is not there.
    AllMissionInfo* table()
    {
        Ref<GameObject> go = GameObject::Find("AllMissionInfo");
        return go ? go->GetComponent<AllMissionInfo>().get() : nullptr;
    }

    Engine engine;
};

TEST_F(AllMissionInfoTest, LoadsItsFiveListsFromTheSceneFile)
{
    std::string error;
    ASSERT_TRUE(load({{"MissionName", {"Outpost", "Harbour"}},
                      {"MissionTask", {"Eleminate all Enemies in the first mission", "Defuse the bombs"}},
                      {"MissionDate", {"12 March", "13 March"}},
                      {"MissionLocation", {"North gate", "Dock 4"}},
                      {"TotalKillInMission", {10, 35}}},
                     &error))
        << error;
    AllMissionInfo* info = table();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MissionName, (std::vector<std::string>{"Outpost", "Harbour"}));
    EXPECT_EQ(info->MissionTask[1], "Defuse the bombs");
    EXPECT_EQ(info->MissionDate[0], "12 March");
    EXPECT_EQ(info->MissionLocation[1], "Dock 4");
    EXPECT_EQ(info->TotalKillInMission, (std::vector<int32_t>{10, 35}));
}

// The mission number counts from 1; the next mission after the last has no entry, and a table
// whose lists differ in length has an entry only where all five have one.
TEST_F(AllMissionInfoTest, HasEntryOnlyWhereEveryListHasOne)
{
    ASSERT_TRUE(load({{"MissionName", {"A", "B", "C"}},
                      {"MissionTask", {"a", "b", "c"}},
                      {"MissionDate", {"1", "2", "3"}},
                      {"MissionLocation", {"x", "y"}},
                      {"TotalKillInMission", {1, 2, 3}}}));
    AllMissionInfo* info = table();
    ASSERT_NE(info, nullptr);
    // MissionLocation has two entries and the other lists three, so mission 3 has no entry.
    // INT32_MIN is the number for which the step to a zero-based index, missionNo - 1, would
    // overflow.
    const struct {
        int32_t missionNo;
        bool has;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {INT32_MIN, false}};
    for (const auto& c : cases) EXPECT_EQ(info->hasEntry(c.missionNo), c.has) << "mission " << c.missionNo;
}

TEST_F(AllMissionInfoTest, EmptyTableHasNoEntry)
{
    // Leaving out all five lists is not a load error.
    ASSERT_TRUE(load(json::object()));
    AllMissionInfo* info = table();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->hasEntry(1));
}

// A table of the wrong shape is refused, and the message names the field at fault.
TEST_F(AllMissionInfoTest, RefusesListsOfTheWrongType)
{
    const struct {
        json fields;
        const char* field;
    } cases[] = {
        {{{"TotalKillInMission", {10, "twenty"}}}, "TotalKillInMission"},
        {{{"TotalKillInMission", {2.5}}}, "TotalKillInMission"},
        {{{"MissionName", "Outpost"}}, "MissionName"},
        {{{"MissionTask", {1, 2}}}, "MissionTask"},
        {{{"MissionCount", 3}}, "MissionCount"},
    };
    for (const auto& c : cases) {
        // A fresh string per case, so that a message from an earlier case cannot satisfy the
        // search for the field name.
        std::string error;
        EXPECT_FALSE(load(c.fields, &error)) << c.fields.dump();
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(table(), nullptr) << "a refused scene left its object behind";
    }
}

} // namespace
} // namespace gw
