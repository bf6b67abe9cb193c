/*
 * Loads a list of three missions with different stored unlock counts and checks which buttons can
 * be pressed, which lock markers show and what count remains in the prefs. The prefs are written
 * before the scene is loaded, so the count is in place when the list starts.
 */
#include "support/TestEngine.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game_state/PrefKeys.h"
#include "loading/LevelListLocks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gw::test {
namespace {

// Three mission buttons; the third has no lock marker.
const char* kScene = R"({"objects": [{"name": "Missions", "components": [{"type": "LevelListLocks",
    "buttons": ["@./M1", "@./M2", "@./M3"], "locks": ["@./M1/Lock", "@./M2/Lock"]}], "children": [
  {"name": "M1", "components": [{"type": "Button"}], "children": [{"name": "Lock", "active": false}]},
  {"name": "M2", "components": [{"type": "Button"}], "children": [{"name": "Lock", "active": false}]},
  {"name": "M3", "components": [{"type": "Button"}]}]}]})";

class LevelListLocksTest : public EngineTest {
protected:
    bool open(const std::string& button) { return object("Missions")->transform().Find(button)->gameObject()->GetComponent<Button>()->interactable; }
    // Only for M1 and M2, since M3 has no Lock child to find.
    bool locked(const std::string& button) { return object("Missions")->transform().Find(button + "/Lock")->gameObject()->activeSelf(); }
};

TEST_F(LevelListLocksTest, MissionsUpToTheStoredCountAreOpen) {
    struct Case {
        std::optional<int> stored;
        bool open1, open2, open3;
        int after;
    };
    // A count of 2 opens M1 and M2. A count of 7 is more than there are buttons: it opens all
    // three and stays 7 instead of being cut to 3.
    for (const Case& c : {Case{std::nullopt, true, false, false, 1}, Case{2, true, true, false, 2}, Case{7, true, true, true, 7}}) {
        // Removes what the case before left behind, including the 1 that gets stored when there
        // was no count.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt(PrefKeys::Total_unlock_levels, *c.stored);
        loadScene(kScene);
        frames(1);
        const std::string what = c.stored ? "stored " + std::to_string(*c.stored) : "nothing stored";
        EXPECT_EQ(open("M1"), c.open1) << what;
        EXPECT_EQ(open("M2"), c.open2) << what;
        EXPECT_EQ(open("M3"), c.open3) << what;
        EXPECT_EQ(locked("M1"), !c.open1) << what;
        EXPECT_EQ(locked("M2"), !c.open2) << what;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), c.after) << what << ": a new player has mission 1 open";
    }
}

} // namespace
} // namespace gw::test
