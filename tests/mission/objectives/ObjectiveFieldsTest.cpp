/*
 * Loads the three objectives from scene text, then triggers each one directly in a scene that has
 * no mission manager. It checks first that fields and "@/" references arrive in the components,
 * and then that each objective still changes its own state and the shared PlayerPref task counter.
 */
#include "mission/objectives/ComputerDestroy.h"
#include "mission/objectives/Hostage.h"
#include "mission/objectives/TimeBomb.h"

#include "support/TestEngine.h"

#include "engine/graphics/TextMesh.h"
#include "game_state/PlayerPref.h"
#include "kits/minimap/MinimapItem.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// The objectives as a level file writes them, and a scene with no mission manager: each still
// changes its own state.
const char* kScene = R"({"objects": [
  {"name": "Spot"},
  {"name": "Hostage", "components": [{"type": "Hostage", "Target": "@/Spot", "RescueAfterKillEnemies": 1}]},
  {"name": "Bomb", "components": [
     {"type": "TimeBomb", "TxtTimeBump": "@/Bomb/Clock", "Bar": "@/Bomb/Bar", "SparkEffect": "@/Bomb/Sparks",
      "TxtDiffuse": "@/Bomb/Label", "MMIcon": "@/Bomb/Icon", "defusetime": 4}],
   "children": [{"name": "Clock", "components": [{"type": "TextMesh"}]}, {"name": "Bar", "components": [{"type": "TextMesh"}]},
                {"name": "Sparks", "active": false}, {"name": "Label", "active": false},
                {"name": "Icon", "components": [{"type": "MinimapItem", "kind": "bomb"}]}]},
  {"name": "Computer", "components": [{"type": "ComputerDestroy", "lcd": "@/Computer/Screen", "MMIcon": "@/Computer/Icon"}],
   "children": [{"name": "Screen", "components": [{"type": "MeshRenderer"}]},
                {"name": "Icon", "components": [{"type": "MinimapItem", "kind": "computer"}]}]}
]})";

// The plain engine fixture, not MissionTest, so the scene holds only the objects listed in kScene.
class ObjectiveFieldsTest : public EngineTest {};

TEST_F(ObjectiveFieldsTest, LevelFieldsLoadAndObjectivesWorkWithoutAMissionManager)
{
    loadScene(kScene);
    frames(1);
    Hostage& hostage = *object("Hostage")->GetComponent<Hostage>();
    TimeBomb& bomb = *object("Bomb")->GetComponent<TimeBomb>();
    ComputerDestroy& computer = *object("Computer")->GetComponent<ComputerDestroy>();
    EXPECT_EQ(hostage.Target.get(), object("Spot"));
    EXPECT_EQ(hostage.RescueAfterKillEnemies, 1);
    EXPECT_FLOAT_EQ(bomb.defusetime, 4.f);
    // ASSERT rather than EXPECT, because the next line goes through the reference and must not run
    // when it is empty.
    ASSERT_TRUE(bomb.MMIcon);
    EXPECT_EQ(bomb.MMIcon->kind, "bomb");
    ASSERT_TRUE(computer.lcd);

    hostage.Rescue_hostage();
    // One call is enough because RescueAfterKillEnemies is 1. No frame has run since, so the value
    // has not been put back to "default" yet.
    EXPECT_EQ(hostage.behavior, "Fredom");
    hostage.Die();
    EXPECT_TRUE(hostage.isDead);

    // Called directly, so the test does not wait out the 4 s of defusetime.
    bomb.EndDefusingBomb();
    EXPECT_TRUE(bomb.IsDifuseBump);
    EXPECT_EQ(bomb.TxtTimeBump->text, "STOP");
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 1);
    computer.FireAtComputer();
    // The counter is shared: the bomb made it 1 and the computer adds the second.
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 2);
    EXPECT_TRUE(computer.Firecomplete);
    // Lets the bomb's delayed steps run: "STOP" is cleared and the label, inactive in the scene
    // text, is switched on.
    engine.runSeconds(3.0);
    EXPECT_EQ(bomb.TxtTimeBump->text, "");
    EXPECT_TRUE(object("Label")->activeSelf());
}

} // namespace
} // namespace gw::test
