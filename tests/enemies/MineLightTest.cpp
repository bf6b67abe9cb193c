/*
 * Runs mines in small scenes and reads back what they produce: the pulse from float properties on
 * the mesh renderer, and the notice from a counter on "GP_Manager". All mines share the flag
 * PlayerPref::isMinesTextShow, so the first mine the player comes near uses up the notice until
 * the flag is cleared.
 */
#include "enemies/MineLight.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Easing.h"
#include "game_state/PlayerPref.h"
#include "mission/ExtraItemADs.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gw {

// The notices of "GP_Manager", counting the mines-nearby notices it is asked for.
class MineNoticeCounter : public Component {
    GW_COMPONENT(MineNoticeCounter, Component)
public:
    // Registered by name, so a mine can call it without knowing this test type.
    static void describe(TypeBuilder<MineNoticeCounter>& t) { t.method("MinesNearby_in", &MineNoticeCounter::MinesNearby_in); }
    int shown = 0;
    void MinesNearby_in() { ++shown; }
};
GW_REGISTER_COMPONENT(MineNoticeCounter)

namespace {

// The mines are 40 apart, so the player can be near one and far from the other. The player starts
// about 30 from MineA, well out of range of both.
const char* kField = R"({"objects": [
  {"name": "GP_Manager", "components": [{"type": "MineNoticeCounter"}]},
  {"name": "FPS Player", "transform": {"position": [0, 1, -30]}},
  {"name": "MineA", "transform": {"position": [0, 0, 0]},
   "components": [{"type": "MeshRenderer", "shape": "cylinder"}, {"type": "MineLight"}]},
  {"name": "MineB", "transform": {"position": [0, 0, 40]},
   "components": [{"type": "MeshRenderer", "shape": "cylinder"}, {"type": "MineLight"}]}
]})";

class MineLightTest : public test::EngineTest {
protected:
    // The class must be known to the engine before a scene names it as a component type.
    MineLightTest() { engine.classes().add<MineNoticeCounter>(); }

    // The one frame lets the mines start, so frames counted after this call measure the pulse from
    // its beginning.
    void start(const char* scene = kField) {
        loadScene(scene);
        frames(1);
    }
    void putPlayer(glm::vec3 at) { object("FPS Player")->transform().setPosition(at); }
    int notices() { return object("GP_Manager")->GetComponent<MineNoticeCounter>()->shown; }
    // The fallback of -1 lies outside the pulse range, so a property that was never written fails
    // the checks.
    float power(const char* mine) {
        return object(mine)->GetComponent<MeshRenderer>()->GetFloat(MineLight::kPowerProperty, -1.f);
    }
};

TEST_F(MineLightTest, PulsesBetweenAQuarterAndOneEvery035SecondsEasingInAndOut) {
    start();
    // Started on the first frame: each half takes 21 frames of 1/60 s.
    for (int k = 1; k <= 21; ++k) {
        frames(1);
        // 0.35 s at 60 frames a second is 21 frames. At k = 1 the ease has hardly begun and the
        // power is about 0.2503; at k = 21 it is 1.
        const float expected = 0.25f + 0.75f * evaluateEase(Ease::InOutCubic, static_cast<float>(k) / 21.f);
        ASSERT_NEAR(power("MineA"), expected, 1e-3f) << "rising, frame " << k;
        ASSERT_NEAR(object("MineA")->GetComponent<MeshRenderer>()->GetFloat(MineLight::kGlowProperty, -1.f),
                    MineLight::kGlowPerPower * expected, 1e-3f) << "what the window draws, frame " << k;
    }
    for (int k = 1; k <= 21; ++k) {
        frames(1);
        const float expected = 1.f - 0.75f * evaluateEase(Ease::InOutCubic, static_cast<float>(k) / 21.f);
        ASSERT_NEAR(power("MineA"), expected, 1e-3f) << "falling, frame " << k;
    }
    // And on, endlessly, never leaving the range.
    float lo = 2.f, hi = -1.f;
    // 600 frames hold a little over 14 full pulses of 42 frames. The bounds start outside the
    // range on the wrong sides, so the first reading replaces both.
    for (int f = 0; f < 10 * 60; ++f) {
        frames(1);
        lo = std::min(lo, power("MineB"));
        hi = std::max(hi, power("MineB"));
    }
    EXPECT_NEAR(lo, 0.25f, 1e-3f);
    EXPECT_NEAR(hi, 1.f, 1e-3f);
}

TEST_F(MineLightTest, TheNoticeComesOncePerMissionForAllMinesWithinNineMetres) {
    start();
    frames(10);
    EXPECT_EQ(notices(), 0);
    putPlayer({0, 0, -9.01f});
    frames(1);
    EXPECT_EQ(notices(), 0) << "just beyond 9 m";
    putPlayer({0, 0, -9.f});
    frames(1);
    EXPECT_EQ(notices(), 1) << "9 m counts as near";
    EXPECT_TRUE(PlayerPref::isMinesTextShow);
    frames(60);
    // This is 2 from MineB and 38 from MineA, so only the second mine could raise a notice here.
    putPlayer({0, 0, 38});
    frames(60);
    EXPECT_EQ(notices(), 1) << "a second mine in the same mission says nothing";

    // The player has not moved, so MineB raises the second notice on the next frame.
    PlayerPref::isMinesTextShow = false;  // the next mission
    frames(1);
    EXPECT_EQ(notices(), 2);
}

TEST_F(MineLightTest, WithoutAMissionManagerTheLatchIsStillSet) {
    struct Case {
        const char* what;
        bool applyChange;
        bool withManager;
    };
    for (const Case c : {Case{"is_apply_chang off", false, true}, Case{"no GP_Manager", true, false}}) {
        SCOPED_TRACE(c.what);
        // These values are static and outlive a scene; without the reset the flag raised in the
        // first case would make the second pass by itself.
        PlayerPref::ResetToInitialValues();
        PlayerPref::is_apply_chang = c.applyChange;
        std::string scene = kField;
        // Both names have 10 characters. The counter stays in the scene, but no object has the
        // name the mine looks for.
        if (!c.withManager) scene.replace(scene.find("GP_Manager"), 10, "Elsewhere_");
        start(scene.c_str());
        // Empty in the first case too, although the manager is there: with is_apply_chang off it
        // is not taken.
        EXPECT_FALSE(object("MineA")->GetComponent<MineLight>()->Ob_GPmanaer);
        putPlayer({0, 0, 3});
        frames(1);
        EXPECT_TRUE(PlayerPref::isMinesTextShow);
        // In the other case there is no object called "GP_Manager" to read the count from.
        if (c.withManager) {
            EXPECT_EQ(notices(), 0);
        }
        frames(30);
        // 31 frames after the start the pulse is 10 frames into its fall, at about 0.68, clear of
        // the lower end.
        EXPECT_GT(power("MineA"), 0.25f) << "it still pulses";
    }
}

TEST_F(MineLightTest, FindsTheMissionNoticesOnGPManager) {
    start(R"({"objects": [
      {"name": "GP_Manager", "components": [{"type": "ExtraItemADs"}]},
      {"name": "Mine", "components": [{"type": "MeshRenderer"}, {"type": "MineLight"}]}]})");
    // The same field that takes the counter in the other tests must hold the mission's real
    // component here.
    EXPECT_EQ(object("Mine")->GetComponent<MineLight>()->Ob_GPmanaer.get(),
              object("GP_Manager")->GetComponent<ExtraItemADs>().get());
    frames(5);  // no player in the scene: nothing measured, nothing raised
    EXPECT_FALSE(PlayerPref::isMinesTextShow);
}

TEST_F(MineLightTest, LogsThePackageIdentifierFromTheSettings) {
    // Must be set before the scene starts, because the mines log it as they start.
    engine.service<Settings>().set(MineLight::kPackageSetting, "com.example.gravewatch");
    start();
    EXPECT_EQ(engine.log().count("pack id   =   com.example.gravewatch"), 2u) << "one line per mine";
}

} // namespace
} // namespace gw
