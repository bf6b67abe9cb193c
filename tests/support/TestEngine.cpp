/*
 * Gives a test a clean engine, ways to load a scene from JSON or the mission table, and a
 * temporary folder. The constructor resets the shared `PlayerPref` state and registers the types
 * first, since scene loading depends on both. The loading helpers then fill that state or replace
 * the active scene, and the test runs frames from there.
 */
#include "support/TestEngine.h"

#include "app/RegisterTypes.h"
#include "engine/nav/Navigation.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"

#include <nlohmann/json.hpp>

#include <random>

namespace gw::test {

EngineTest::EngineTest(EngineConfig config) : engine(std::move(config)) {
    // `PlayerPref` is static and outlives a single engine, so values from an earlier test would
    // leak in without this reset.
    PlayerPref::ResetToInitialValues();
    registerGameTypes(engine.classes());
    engine.scenes().createEmptyScene("Test");
}

void EngineTest::loadScene(const std::string& jsonText, const std::string& name) {
    std::string error;
    bool ok = engine.scenes().loadFromJson(nlohmann::json::parse(jsonText), name, &error);
    // A failed `ASSERT` leaves this helper, not the calling test, which goes on to its next line.
    ASSERT_TRUE(ok) << error;
}

void EngineTest::startMissionFromMenu(int mission) {
    engine.service<Navigation>();
    BuildResult table = engine.scenes().loader().buildTemplate("mission_table");
    ASSERT_TRUE(table.ok()) << table.errorText();
    const AllMissionInfo& info = *table.roots.front()->GetComponent<AllMissionInfo>();
    // Checked before the table is indexed with `mission - 1`, because missions count from 1.
    ASSERT_TRUE(info.hasEntry(mission)) << "no mission " << mission << " in the mission table";
    PlayerPref::MissionNo = PlayerPref::LevelNo = mission;
    PlayerPref::TotalEnemy = info.TotalKillInMission[static_cast<std::size_t>(mission - 1)];
    PlayerPref::IsComeFromMenu = true;
    std::string error;
    // The shared values above must be set before this load, as the mission scene starts from them.
    ASSERT_TRUE(engine.scenes().loadNow("Mission", &error)) << error;
    frames(2);
    ASSERT_EQ(engine.scenes().activeScene()->name(), "Mission");
}

std::string EngineTest::sceneError(const std::string& jsonText) {
    std::string error;
    // With exceptions turned off, bad JSON comes back as a discarded value and is reported as text
    // instead of ending the test.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) return "not JSON";
    if (engine.scenes().loadFromJson(doc, "Test", &error)) return {};
    return error;
}

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("gravewatch-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

} // namespace gw::test
