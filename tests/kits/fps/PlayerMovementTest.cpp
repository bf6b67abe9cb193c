/*
 * Feeds move, sprint, jump, crouch and lean input to the player rig and checks the resulting
 * movement, capsule, camera and sounds after a set number of frames. Sixty frames make one second,
 * so distances can be compared with speeds directly. Input stays held until it is released, so the
 * tests let go of one control before they check the next.
 */
#include "kits/fps/PlayerMovement.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputActions.h"
#include "engine/time/Clock.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class PlayerMovementTest : public FpsLevelTest {
protected:
    void SetUp() override {
        loadLevel();
        frames(30);  // settle on the floor
        player = object("FPS Player");
        move = player->GetComponent<PlayerMovement>().get();
    }
    InputActions& input() { return engine.service<InputActions>(); }
    GameObject* player = nullptr;
    PlayerMovement* move = nullptr;
};

TEST_F(PlayerMovementTest, WalksSprintsJumpsAndStampsTheLanding) {
    ASSERT_TRUE(move->grounded);
    // Kept to tell the later landing from this first one, since dropTime is overwritten at each
    // landing.
    const float landed = move->dropTime;
    EXPECT_GT(landed, 0.f) << "landing after the drop at start is stamped";

    glm::vec3 start = player->transform().position();
    input().setMove(InputSource::Keyboard, {0.f, 1.f});
    frames(60);
    const float ran = player->transform().position().z - start.z;
    // One second of running covers runSpeed metres; the 0.3 m margin allows for getting up to
    // speed.
    EXPECT_NEAR(ran, move->runSpeed, 0.3f);

    input().setButton(fpsinput::Sprint, InputSource::Keyboard, true);
    start = player->transform().position();
    frames(60);
    EXPECT_TRUE(move->sprintActive);
    EXPECT_NEAR(player->transform().position().z - start.z, move->sprintSpeed, 0.3f);
    input().releaseAll(InputSource::Keyboard);
    frames(1);

    // A press held for a single frame gives one jump. Were it still held at touchdown, the checks
    // for being on the ground could depend on a second jump.
    input().setButton(fpsinput::Jump, InputSource::Script, true);
    frames(1);
    input().setButton(fpsinput::Jump, InputSource::Script, false);
    frames(5);
    EXPECT_FALSE(move->grounded);
    EXPECT_GT(player->transform().position().y, 1.1f);
    frames(60);
    EXPECT_TRUE(move->grounded);
    EXPECT_GT(move->dropTime, landed);
    // The landing lies somewhere within the last 60 frames, so its stamp may be a little behind
    // the current time.
    EXPECT_NEAR(move->dropTime, Time::time(), 0.8f);
}

TEST_F(PlayerMovementTest, CrouchShrinksTheCapsuleAndLeanMovesTheLeanObject) {
    const float camStand = object("FPS Camera")->transform().localPosition().y;
    input().setButton(fpsinput::Crouch, InputSource::Touch, true);
    frames(2);
    EXPECT_TRUE(move->crouched);
    EXPECT_FLOAT_EQ(move->capsuleHeight(), move->crouchHeight);
    EXPECT_LT(object("FPS Camera")->transform().localPosition().y, camStand);
    input().setButton(fpsinput::Crouch, InputSource::Touch, false);
    frames(2);
    EXPECT_FLOAT_EQ(move->capsuleHeight(), move->standHeight);

    input().setButton(fpsinput::LeanLeft, InputSource::Keyboard, true);
    // The lean moves gradually, so a full second is given for it to reach its end value, and
    // another for it to return to 0.
    frames(60);
    EXPECT_FLOAT_EQ(move->leanAmt, -move->leanDistance);
    EXPECT_FLOAT_EQ(object("Lean")->transform().localPosition().x, -move->leanDistance);
    input().setButton(fpsinput::LeanLeft, InputSource::Keyboard, false);
    frames(60);
    EXPECT_FLOAT_EQ(move->leanAmt, 0.f);
}

TEST_F(PlayerMovementTest, KitSoundsPlayOnlyWhileSoundIsOn) {
    Weapon* w = object("Weapons")->GetComponent<WeaponSet>()->current();
    auto* source = w->gameObject()->AddComponent<AudioSource>();
    // Keeps the source silent on its own, so that any start counted below comes from a shot.
    source->playOnAwake = false;
    w->audio = source;
    w->fireClip = "fire_test";
    auto& audio = engine.service<AudioService>();
    PlayerPref::IsSoundOn = false;
    ASSERT_TRUE(w->Fire());
    // The shot itself succeeds with sound off; only the clip is held back.
    EXPECT_EQ(audio.timesStarted("fire_test"), 0);
    PlayerPref::IsSoundOn = true;
    // Gives the weapon time to be ready for its second shot.
    frames(30);
    ASSERT_TRUE(w->Fire());
    EXPECT_EQ(audio.timesStarted("fire_test"), 1);
}

} // namespace
} // namespace gw::test

namespace gw::test {
namespace {

// Adds an audio source and two step clips to the settled player, so the drop at the start of the
// level plays none of them.
class FootstepTest : public PlayerMovementTest {
protected:
    void SetUp() override {
        PlayerMovementTest::SetUp();
        auto* source = player->AddComponent<AudioSource>();
        source->playOnAwake = false;
        move->audio = Ref<AudioSource>(source);
        move->footSteps = {"footstep_1", "footstep_2"};
    }
    // Returns the steps played during this call only, because footStepsPlayed keeps counting
    // across calls. Input is released at the end, but a partly walked stride can carry over into
    // the next call.
    int stepsOver(int frameCount, glm::vec2 stick, bool crouch = false) {
        input().setMove(InputSource::Keyboard, stick);
        input().setButton(fpsinput::Crouch, InputSource::Keyboard, crouch);
        const int before = move->footStepsPlayed;
        frames(frameCount);
        input().releaseAll(InputSource::Keyboard);
        return move->footStepsPlayed - before;
    }
};

TEST_F(FootstepTest, AStepIsHeardEveryStrideOnTheGroundAndOnLanding) {
    // Standing comes first, while no part of a stride has been walked yet. The run after it
    // expects whole strides only: 9 / 2.2 is 4.09, which the cast cuts to 4.
    EXPECT_EQ(stepsOver(120, {0.f, 0.f}), 0) << "standing still is silent";
    // 2 s at the run speed: 9 m, four strides of 2.2 m
    EXPECT_EQ(stepsOver(120, {0.f, 1.f}), static_cast<int>(move->runSpeed * 2.f / move->stepDistance));
    // crouched: 3 m in 2 s at half the stride, two or three steps with what was left of the run
    EXPECT_NEAR(stepsOver(120, {0.f, 1.f}, true), move->crouchSpeed * 2.f / (move->stepDistance * 0.5f), 1.0f);
    // Without this pause the jump would begin while the player is still rising from the crouch.
    frames(30);  // stand up again
    const int before = move->footStepsPlayed;
    input().setButton(fpsinput::Jump, InputSource::Script, true);
    frames(1);
    input().setButton(fpsinput::Jump, InputSource::Script, false);
    frames(70);
    EXPECT_EQ(move->footStepsPlayed, before + 1) << "the landing, and nothing while in the air";
    // the clips take turns
    AudioService& audio = engine.service<AudioService>();
    // Several steps have been played by now, so both clips must have had a turn.
    EXPECT_GT(audio.timesStarted("footstep_1"), 0);
    EXPECT_GT(audio.timesStarted("footstep_2"), 0);
}

} // namespace
} // namespace gw::test
