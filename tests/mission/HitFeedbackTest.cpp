// The HUD's fight feedback, watching a player: the hurt flash brightest on the side the
// damage came from, the hit marker after a round lands, the kill counter's pulse, all fading
// in scaled time.
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/WeaponEffects.h"
#include "mission/HitFeedback.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace gw::test {
namespace {

class HitFeedbackTest : public EngineTest {
protected:
    void SetUp() override {
        PlayerPref::KillEnemy = 0;
        // The player looks along +z from the origin; the HUD's edges and marker fade by group.
        loadScene(R"({"objects": [
          {"name": "FPS Player", "components": [{"type": "FpsPlayer", "hitPoints": 1000, "maxHitPoints": 1000}, {"type": "WeaponEffects"}],
           "children": [{"name": "Main Camera", "transform": {"position": [0, 0.7, 0]}}]},
          {"name": "Thug", "transform": {"position": [0, 0, -6]}},
          {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
            {"name": "Marker", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "Kills", "components": [{"type": "RectTransform"}]},
            {"name": "Front", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "Left", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "Right", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "Feedback", "components": [{"type": "HitFeedback", "hitMarker": "@/HUD/Marker", "killText": "@/HUD/Kills",
              "edgeFront": "@/HUD/Front", "edgeBack": "@/HUD/Back", "edgeLeft": "@/HUD/Left", "edgeRight": "@/HUD/Right"}]}]}]})");
        frames(1);
        feedback = object("Feedback")->GetComponent<HitFeedback>().get();
        player = object("FPS Player")->GetComponent<FpsPlayer>().get();
    }
    float alpha(const char* name) { return object(name)->GetComponent<CanvasGroup>()->alpha; }
    // Index of the brightest edge: 0 front, 1 back, 2 left, 3 right.
    int brightest() {
        std::array<float, 4> e{};
        for (int i = 0; i < 4; ++i) e[static_cast<std::size_t>(i)] = feedback->edgeStrength(i);
        return static_cast<int>(std::max_element(e.begin(), e.end()) - e.begin());
    }
    HitFeedback* feedback = nullptr;
    FpsPlayer* player = nullptr;
};

TEST_F(HitFeedbackTest, TheHurtFlashShowsTheSideTheBlowCameFrom) {
    struct Case {
        const char* side;
        glm::vec3 from;
        int edge;
        const char* image;
    };
    const Case cases[] = {{"ahead", {0.5f, 0, 6}, 0, "Front"}, {"behind", {-0.5f, 0, -6}, 1, "Back"},
                          {"left", {-6, 0, 0.5f}, 2, "Left"}, {"right", {6, 0, -0.5f}, 3, "Right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        player->noteBlowFrom(c.from);  // a zombie's blow: no attacker, a place
        player->ApplyDamage(5.f, nullptr, true);
        frames(1);
        EXPECT_EQ(brightest(), c.edge);
        EXPECT_GT(alpha(c.image), 0.8f);
        EXPECT_NEAR(feedback->edgeStrength((c.edge + 1) % 4) / feedback->edgeStrength(c.edge), HitFeedback::kEdgeFloor, 0.1f)
            << "the other edges still flash a little";
        engine.runSeconds(HitFeedback::kHurtSeconds + 0.1);
        EXPECT_FLOAT_EQ(alpha(c.image), 0.f) << "gone after the flash";
    }
    // A named attacker counts as where it stands; no attacker and no place: every edge alike.
    player->ApplyDamage(5.f, object("Thug"), false);
    frames(1);
    EXPECT_EQ(brightest(), 1);
    engine.runSeconds(HitFeedback::kHurtSeconds + 0.1);
    player->ApplyDamage(5.f, nullptr, false);
    frames(1);
    EXPECT_FLOAT_EQ(feedback->edgeStrength(0), feedback->edgeStrength(2));
    EXPECT_GT(alpha("Left"), 0.8f);
}

TEST_F(HitFeedbackTest, HitMarkerAndKillPulseFadeInScaledTime) {
    WeaponEffects& gun = *object("FPS Player")->GetComponent<WeaponEffects>();
    gun.ShowImpact({0, 1, 5}, {0, 0, -1}, false, false);
    frames(1);
    EXPECT_FLOAT_EQ(alpha("Marker"), 0.f) << "a round into the world marks nothing";
    gun.ShowImpact({0, 1, 5}, {0, 0, -1}, true, true);
    frames(1);
    EXPECT_GT(alpha("Marker"), 0.8f);

    PlayerPref::KillEnemy += 1;
    frames(1);
    RectTransform& kills = *object("Kills")->GetComponent<RectTransform>();
    EXPECT_GT(kills.animScale, 1.4f);

    // A frozen game holds both where they are.
    Time::setTimeScale(0.f);
    const float held = alpha("Marker");
    frames(30);
    EXPECT_FLOAT_EQ(alpha("Marker"), held);
    EXPECT_GT(kills.animScale, 1.4f);
    Time::setTimeScale(1.f);
    engine.runSeconds(HitFeedback::kKillPulseSeconds + 0.05);
    EXPECT_FLOAT_EQ(alpha("Marker"), 0.f);
    EXPECT_FLOAT_EQ(kills.animScale, 1.f);
}

TEST_F(HitFeedbackTest, WhatHappenedBeforeTheHudExistedIsNotShown) {
    // A HUD loaded after kills and hits (a replayed mission keeps the counts) starts calm.
    PlayerPref::KillEnemy = 7;
    loadScene(R"({"objects": [
      {"name": "FPS Player", "components": [{"type": "FpsPlayer"}, {"type": "WeaponEffects", "targetHits": 4}]},
      {"name": "Marker", "components": [{"type": "CanvasGroup"}]},
      {"name": "Feedback", "components": [{"type": "HitFeedback", "hitMarker": "@/Marker"}]}]})");
    frames(2);
    EXPECT_FLOAT_EQ(alpha("Marker"), 0.f);
    EXPECT_FLOAT_EQ(object("Feedback")->GetComponent<HitFeedback>()->killPulse(), 0.f);
}

} // namespace
} // namespace gw::test
