#include "mission/intro/IntroFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "mission/intro/Skip.h"

namespace gw::test {
namespace {

TEST_F(IntroTest, FlythroughWaitsSlidesHoldsThenReleasesTheEnemies)
{
    startMission();
    ASSERT_TRUE(untilFlythrough());
    frames(1);  // the controller starts
    FlythroughCameraController& fly = *flythrough();
    EXPECT_FALSE(touchShown());
    EXPECT_FALSE(shown("/HUD/Menu")) << "the HUD row waits for the end of the intro";
    EXPECT_FALSE(shown("/FPSMenu/Gun"));
    EXPECT_EQ(playerCamera().farClipPlane, 5.f);

    // The camera sits on the start of its path during the wait, then slides.
    const std::vector<glm::vec3> path = Tween::PathPoints(fly.movePath);
    ASSERT_GE(path.size(), 2u);
    seconds(0.65);
    EXPECT_EQ(fly.percentage, 0.f);
    EXPECT_NEAR(glm::distance(fly.transform().position(), path.front()), 0.f, 1e-3f);
    seconds(5.1);
    EXPECT_NEAR(fly.percentage, 0.5f, 0.05f);  // ease-in-out cubic: halfway at half time
    seconds(5.0);
    EXPECT_EQ(fly.percentage, 1.f);
    EXPECT_NEAR(glm::distance(fly.transform().position(), path.back()), 0.f, 1e-3f);

    // Held 1.5 s before the intro ends.
    seconds(1.4);
    EXPECT_FALSE(wavesOn());
    EXPECT_FALSE(touchShown());
    EXPECT_FALSE(shown("/HUD/Menu"));
    seconds(0.2);
    EXPECT_TRUE(wavesOn());
    EXPECT_TRUE(touchShown());
    EXPECT_EQ(playerCamera().farClipPlane, 500.f);
    EXPECT_FLOAT_EQ(playerCamera().nearClipPlane, 0.01f);
    EXPECT_FALSE(shown("/HUD/SkipButton"));
    EXPECT_TRUE(shown("/HUD/Menu"));
    EXPECT_TRUE(shown("/FPSMenu/Gun"));
    EXPECT_FALSE(builder().FlyCamera);  // the rig is removed
    EXPECT_FALSE(PlayerPref::isSkipCamera);
}

TEST_F(IntroTest, SkipDuringTheSlideEndsTheIntroAtOnce)
{
    startMission();
    ASSERT_TRUE(untilFlythrough());
    // What the skip cleans up: an extra of the intro and its sound.
    Skip& skip = *builder().Otherobject->GetComponent<Skip>();
    AudioSource& music = *at("/GP_Manager/Music")->GetComponent<AudioSource>();
    skip.SkipSound.push_back(Ref<AudioSource>(&music));
    skip.DeleteGameobject.push_back(Ref<GameObject>(at("/Level1/Cover0")));
    seconds(3);
    ASSERT_GT(flythrough()->percentage, 0.f);
    ASSERT_LT(flythrough()->percentage, 1.f);

    ASSERT_TRUE(at("/HUD/SkipButton")->GetComponent<Button>()->Click());
    EXPECT_TRUE(wavesOn());
    EXPECT_TRUE(touchShown());
    EXPECT_EQ(playerCamera().farClipPlane, 500.f);
    EXPECT_TRUE(PlayerPref::isSkipCamera);
    EXPECT_FALSE(shown("/HUD/SkipButton"));
    EXPECT_EQ(music.volume, 0.f);
    frames(1);
    EXPECT_EQ(at("/Level1/Cover0"), nullptr);
    EXPECT_FALSE(builder().FlyCamera);
}

TEST_F(IntroTest, EndOfIntroRunsOnceWhenCalledAgain)
{
    startMission();
    ASSERT_TRUE(untilFlythrough());
    frames(1);
    FlythroughCameraController& fly = *flythrough();
    fly.delay();
    ASSERT_TRUE(wavesOn());
    // A second caller in the same frame (the skip button, a scripted scene's last step).
    at("/Level1/WaveManager")->SetActive(false);
    TouchControls::Find()->Hide();
    fly.delay();
    builder().skipFlyCamera();
    EXPECT_FALSE(wavesOn());
    EXPECT_FALSE(touchShown());
    seconds(15);  // nothing left over from the slide or the hold
    EXPECT_FALSE(wavesOn());
    EXPECT_FALSE(touchShown());
}

TEST_F(IntroTest, ReplaySkipsTheBriefingAndFliesAtOnce)
{
    PlayerPref::IsReplayGame = true;
    PlayerPref::IsComeFromMenu = false;
    PlayerPref::LevelNo = PlayerPref::MissionNo = 1;
    startMission();
    EXPECT_FALSE(shown("/HUD/Briefing"));
    EXPECT_TRUE(shown("/HUD/SkipButton"));
    ASSERT_TRUE(builder().FlyCamera->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(touchShown());
    EXPECT_EQ(playerCamera().farClipPlane, 5.f);
    seconds(12.5);
    EXPECT_TRUE(wavesOn());
    EXPECT_TRUE(touchShown());
    EXPECT_TRUE(PlayerPref::IsReplayGame);  // stays set through the replay
    EXPECT_EQ(kit.placements, 1);
}

TEST_F(IntroTest, IntroEndedBeforeTheCameraStartsStaysEnded)
{
    startMission();
    ASSERT_TRUE(untilFlythrough());  // switched on; its Start comes next frame
    flythrough()->delay();
    frames(1);
    EXPECT_TRUE(touchShown());
    EXPECT_EQ(playerCamera().farClipPlane, 500.f);
    EXPECT_TRUE(wavesOn());
}

TEST_F(IntroTest, ReplayButtonAfterTheBriefingReloadsIntoTheShortPath)
{
    startMission();
    ASSERT_TRUE(untilFlythrough());
    gp().Replay();
    frames(2);  // the scene reloads at the end of the frame, then starts
    EXPECT_FALSE(shown("/HUD/Briefing"));
    EXPECT_TRUE(shown("/HUD/SkipButton"));
    ASSERT_NE(builder().level(), nullptr);
    EXPECT_TRUE(builder().FlyCamera->activeSelf());
    EXPECT_TRUE(PlayerPref::IsReplayGame);
    EXPECT_EQ(kit.placements, 2);  // once per load
}

} // namespace
} // namespace gw::test
