// The saved settings felt in a mission: applied at its start and again whenever a settings
// panel asks the manager (applySettings) after writing the store.
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "kits/fps/MouseLook.h"
#include "mission/MissionSettings.h"
#include "mission/MissionFixture.h"

namespace gw::test {
namespace {

class SettingsInMissionTest : public MissionTest {
protected:
    AudioSource& source(const char* path) const { return *at(path)->GetComponent<AudioSource>(); }
    float gain(const char* path) { return engine.service<AudioService>().gainOf(source(path)); }
};

TEST_F(SettingsInMissionTest, SoundOffMutesTheEffectsButNotTheMusic)
{
    Prefs::SetInt(PrefKeys::sound, 0);
    startMission();
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    source("/GP_Manager/AudioHeadShoot").Play();
    frames(1);
    EXPECT_EQ(gain("/GP_Manager/AudioHeadShoot"), 0.f);
    EXPECT_TRUE(source("/GP_Manager/AudioHeadShoot").mute);
    EXPECT_GT(gain("/GP_Manager/Music"), 0.f);

    // the pause window's settings panel turns it on, and off again
    MissionSettings& panel = *at("/MissionSettings")->GetComponent<MissionSettings>();
    panel.Sound(1);
    frames(1);
    EXPECT_TRUE(PlayerPref::IsSoundOn);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::sound, -1), 1);
    EXPECT_GT(gain("/GP_Manager/AudioHeadShoot"), 0.f);
    panel.Sound(0);
    frames(1);
    EXPECT_EQ(gain("/GP_Manager/AudioHeadShoot"), 0.f);
    EXPECT_GT(gain("/GP_Manager/Music"), 0.f);

    // a store changed some other way: the manager applies it
    Prefs::SetInt(PrefKeys::sound, 1);
    manager()->applySettings();
    frames(1);
    EXPECT_GT(gain("/GP_Manager/AudioHeadShoot"), 0.f);
}

TEST_F(SettingsInMissionTest, MusicOffKeepsTheMissionMusicSilentUntilTurnedOn)
{
    Prefs::SetInt(PrefKeys::music, 0);
    startMission();
    AudioSource& music = source("/GP_Manager/Music");
    EXPECT_FALSE(music.isPlaying());
    Prefs::SetInt(PrefKeys::music, 1);
    manager()->applySettings();
    EXPECT_TRUE(music.isPlaying());
    Prefs::SetInt(PrefKeys::music, 0);
    manager()->applySettings();
    EXPECT_FALSE(music.isPlaying());
}

// The look step grows by exactly the sensitivity's share: 100 look units turn the view by
// 100 x (baseSpeed + sensitivity) x kDegreesPerSpeedPoint degrees.
TEST_F(SettingsInMissionTest, SensitivityIsAddedToTheLookStep)
{
    float turnAtZero = 0.f;
    for (float sensitivity : {0.f, 1.f, 2.f}) {
        Prefs::SetFloat(PrefKeys::sensivity, sensitivity);
        startMission();
        EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, sensitivity);
        MouseLook& look = *at("/FPS Player/FPS Camera")->GetComponent<MouseLook>();
        const float before = look.rotationY;
        look.Look({100.f, 0.f});
        const float turn = look.rotationY - before;
        if (sensitivity == 0.f) turnAtZero = turn;
        EXPECT_NEAR(turn, 100.f * (look.baseSpeed + sensitivity) * MouseLook::kDegreesPerSpeedPoint, 1e-3f) << sensitivity;
        EXPECT_NEAR(turn - turnAtZero, 100.f * sensitivity * MouseLook::kDegreesPerSpeedPoint, 1e-3f) << sensitivity;
    }
}

} // namespace
} // namespace gw::test
