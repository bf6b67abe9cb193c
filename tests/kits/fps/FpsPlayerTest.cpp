/*
 * Checks the player's health, armor, death and Use control in the common level. Damage and healing
 * go in through FpsPlayer, and the tests read the outcome from its hit points, the PlayerPref
 * flags it shares with the game, and the calls that FakeMission recorded.
 */
#include "kits/fps/FpsPlayer.h"

#include "engine/input/InputActions.h"
#include "engine/time/Clock.h"
#include "kits/fps/FpsInput.h"
#include "game_state/PlayerPref.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class FpsPlayerTest : public FpsLevelTest {
protected:
    void SetUp() override {
        // PlayerPref is shared state outside the engine, so the slots are set before the level
        // loads. The values 0 and 1 match the gunIndex of M1911 and M4 there.
        PlayerPref::primarygun = 0;
        PlayerPref::secondarygun = 1;
        loadLevel();
        frames(1);
        player = object("FPS Player")->GetComponent<FpsPlayer>().get();
    }
    FpsPlayer* player = nullptr;
};

TEST_F(FpsPlayerTest, ReportsHealthAtStartAfterDamageAndHeal) {
    ASSERT_EQ(mission().healths, std::vector<float>{100.f});
    player->ApplyDamage(30.f, nullptr, false);
    player->HealPlayer(10.f);
    // Healing stops at the maximum: 80 + 500 is reported as 100.
    player->HealPlayer(500.f);
    EXPECT_EQ(mission().healths, (std::vector<float>{100.f, 70.f, 80.f, 100.f}));
    // Negative damage must not act as healing; it changes nothing and sends no report, so the
    // count stays at 4.
    player->ApplyDamage(-5.f, nullptr, false);
    EXPECT_EQ(player->hitPoints, 100.f);
    EXPECT_EQ(mission().count("Health"), 4);
}

TEST_F(FpsPlayerTest, ArmorIgnoresDamageAndStartsOncePerArmor) {
    PlayerPref::IsPickArmor = true;
    PlayerPref::IsStartArmor = false;
    player->ApplyDamage(40.f, nullptr, true);
    player->ApplyDamage(40.f, nullptr, false);
    // Without armor this hit would kill.
    player->ApplyDamage(400.f, nullptr, false);
    EXPECT_EQ(player->hitPoints, 100.f);
    EXPECT_TRUE(PlayerPref::IsStartArmor);
    // IsStartArmor is set by the first hit, which keeps later hits from starting the same armor
    // again. The single Health call is the report made at the start.
    EXPECT_EQ(mission().count("StartArmor"), 1);
    EXPECT_EQ(mission().count("Health"), 1);

    // The next armor: the manager clears the flag when the old one ends.
    PlayerPref::IsStartArmor = false;
    player->ApplyDamage(10.f, nullptr, false);
    EXPECT_EQ(mission().count("StartArmor"), 2);
    PlayerPref::IsPickArmor = false;
    player->ApplyDamage(10.f, nullptr, false);
    EXPECT_EQ(player->hitPoints, 90.f);
}

TEST_F(FpsPlayerTest, DeathSetsGameOverAndCallsGameOverOneScaledSecondLater) {
    player->ApplyDamage(150.f, nullptr, false);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(PlayerPref::IsGameOver);
    EXPECT_EQ(mission().count("GameOver"), 0);
    // One second is 60 frames, so the call is still one frame away.
    frames(59);
    EXPECT_EQ(mission().count("GameOver"), 0);
    // Frozen time holds the call back.
    Time::setTimeScale(0.f);
    frames(120);
    EXPECT_EQ(mission().count("GameOver"), 0);
    Time::setTimeScale(1.f);
    // This is the 60th frame of running time; the 120 frozen ones did not count.
    frames(1);
    EXPECT_EQ(mission().count("GameOver"), 1);
    // Hurting a dead player must not schedule a second GameOver.
    player->ApplyDamage(10.f, nullptr, false);
    frames(120);
    EXPECT_EQ(mission().count("GameOver"), 1);
}

TEST_F(FpsPlayerTest, NoMissionManagerCallsWithoutAMissionManagerInTheScene) {
    // Clearing this flag makes the player skip its mission calls, although the level does contain
    // a FakeMission. The one Health call counted below was made at the start, before the flag
    // changed.
    PlayerPref::is_apply_chang = false;
    player->ApplyDamage(150.f, nullptr, false);
    frames(70);
    EXPECT_EQ(mission().count("Health"), 1);
    EXPECT_EQ(mission().count("GameOver"), 0);
    EXPECT_TRUE(PlayerPref::IsGameOver);
}

TEST_F(FpsPlayerTest, TheUseControlCommandsTheNpcAhead) {
    // 2 m straight ahead of the camera, with a collider for the Use check to find.
    GameObject* buddy = box("Buddy", 13, object("Main Camera")->transform().position() + glm::vec3(0, 0, 2));
    auto* npc = buddy->AddComponent<FakeNpc>();
    frames(1);
    auto& input = engine.service<InputActions>();
    input.setButton(fpsinput::Use, InputSource::Touch, true);
    frames(1);
    // Released again, so that one press gives exactly one command.
    input.setButton(fpsinput::Use, InputSource::Touch, false);
    frames(1);
    EXPECT_EQ(npc->commands, 1);
    // Now useRange + 3 m from the camera, out of reach, so Use reports false and sends no command.
    buddy->transform().setPosition(buddy->transform().position() + glm::vec3(0, 0, player->useRange + 1.f));
    frames(1);
    EXPECT_FALSE(player->Use());
    EXPECT_EQ(npc->commands, 1);
}

} // namespace
} // namespace gw::test
