// The menu's settings panel: first-run defaults, the quality mappings, the menu's sound
// volumes, music paused and resumed, and the slider saving every change.
#include "engine/audio/AudioService.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Toggle.h"
#include "game_state/GameSettings.h"
#include "menu/MM_Setting.h"
#include "menu/MenuFixture.h"

namespace gw::test {
namespace {

class MenuSettingTest : public MenuTest {
protected:
    static constexpr const char* kBox = "/Canvas/Setting/Box/";
    static Toggle& toggle(const std::string& row) { return *at(std::string(kBox) + row + "/Switch")->GetComponent<Toggle>(); }
    // The switch's Background object is visible while the switch is off, so true here means off.
    static bool offShown(const std::string& row) { return at(std::string(kBox) + row + "/Switch/Background")->activeSelf(); }
    MM_Setting& settings() const { return *GameObject::Find("Menu")->GetComponent<MM_Setting>(); }
    int quality() { return engine.service<Platform>().qualityLevel(); }
    AudioSource& music() const { return *at("/Menu/Music")->GetComponent<AudioSource>(); }

    // The menu scene with extra sound sources under /Menu/Sounds.
    void startMenuWithSounds(const std::vector<std::string>& names)
    {
        // Starts from the real menu scene and edits it before loading, because the sources have to
        // exist when the menu's start sets the volumes.
        std::ifstream in(std::string(GW_ASSETS_DIR) + "/scenes/Menu.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        // The loops bind by reference; with copies the added sources would never reach the scene
        // that is dumped below.
        for (auto& o : scene["objects"])
            if (o["name"] == "Menu")
                for (auto& c : o["children"])
                    if (c["name"] == "Sounds")
                        for (const std::string& n : names)
                            c["children"].push_back({{"name", n},
                                                     {"components", {{{"type", "AudioSource"}, {"clip", "zombie_growl"},
                                                                      {"volume", 0.4}, {"playOnAwake", false}}}}});
        loadScene(scene.dump(), "Menu");
        frames(1);
    }
};

TEST_F(MenuSettingTest, FreshInstallWritesTheFiveDefaultsAndShowsEverySwitchOn)
{
    // A stored sound setting would mean this is no first run, and the defaults below would show
    // nothing.
    ASSERT_FALSE(Prefs::HasKey(PrefKeys::sound));
    // Set to the opposite of the expected result, so the start has to write it.
    PlayerPref::IsSoundOn = false;
    startMenu();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::sound, -1), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::music, -1), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::autoshoot, -1), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::lowquality, -1), 1);
    EXPECT_EQ(Prefs::GetFloat(PrefKeys::sensivity, -1.f), 1.0f);
    for (const char* row : {"Sound", "Music", "AutoShoot", "Quality"}) {
        EXPECT_TRUE(toggle(row).isOn()) << row;
        EXPECT_FALSE(offShown(row)) << row;
    }
    // Level 3 is the start's own mapping of 1. The switch's handler would have given 4 for on, so
    // it hasn't run here.
    EXPECT_EQ(quality(), 3);
    EXPECT_TRUE(PlayerPref::IsSoundOn);
    EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, 1.0f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(at("/Canvas/Setting/Box/Sensitivity/Slider")->GetComponent<Slider>()->value(), 1.0f);
}

// The start maps "lowquality" 1 to level 3 and 0 to level 4, and the switch's handler maps on
// to 4 and off to 3. A start that turns the switch off therefore ends at 3 (and writes 0
// again); with the switch already off the start's 4 stays.
TEST_F(MenuSettingTest, QualityFollowsBothMappings)
{
    // A player with a stored sound setting has started before, so the 0 below isn't replaced by
    // the first-run default of 1.
    Prefs::SetInt(PrefKeys::sound, 1);
    Prefs::SetInt(PrefKeys::lowquality, 0);
    startMenu();
    EXPECT_FALSE(toggle("Quality").isOn());
    EXPECT_TRUE(offShown("Quality"));
    EXPECT_EQ(quality(), 3);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::lowquality, -1), 0);

    // Neither mapping yields 0, so the 4 that follows can only come from defaultsetting.
    engine.service<Platform>().SetQualityLevel(0);
    settings().defaultsetting();  // switch already off: no handler runs
    EXPECT_EQ(quality(), 4);

    // The level is 4 before and after this, so the stored 1 and the hidden Background are what
    // show that the handler ran.
    toggle("Quality").setIsOn(true);
    EXPECT_EQ(quality(), 4);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::lowquality, -1), 1);
    EXPECT_FALSE(offShown("Quality"));
    toggle("Quality").setIsOn(false);
    EXPECT_EQ(quality(), 3);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::lowquality, -1), 0);
}

TEST_F(MenuSettingTest, SoundSetsTheMenuVolumesAndFireIsQuieter)
{
    startMenuWithSounds({"Fire", "Dog"});
    AudioSource& fire = *at("/Menu/Sounds/Fire")->GetComponent<AudioSource>();
    AudioSource& dog = *at("/Menu/Sounds/Dog")->GetComponent<AudioSource>();
    // Both sources were loaded at volume 0.4, so the dog's 1 below shows that the start replaces
    // the scene's own volumes.
    EXPECT_FLOAT_EQ(fire.volume, MM_Setting::kFireVolume);
    EXPECT_FLOAT_EQ(dog.volume, 1.f);
    toggle("Sound").setIsOn(false);
    EXPECT_FLOAT_EQ(fire.volume, 0.f);
    EXPECT_FLOAT_EQ(dog.volume, 0.f);
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::sound, -1), 0);
    EXPECT_TRUE(offShown("Sound"));
    EXPECT_FLOAT_EQ(music().volume, 0.5f) << "the music is the music switch's";
    EXPECT_FALSE(music().mute);
    // Backdrop sounds are muted instead of being set to 0, so switching sound on again needs no
    // remembered volume for them.
    AudioSource& bark = *at("/Backdrop/Sounds/DogBarking")->GetComponent<AudioSource>();
    EXPECT_TRUE(bark.mute) << "the backdrop goes quiet at once";
    EXPECT_GT(bark.volume, 0.f) << "keeping its own volume";
    toggle("Sound").setIsOn(true);
    EXPECT_FLOAT_EQ(fire.volume, MM_Setting::kFireVolume);
    EXPECT_FLOAT_EQ(dog.volume, 1.f);
    EXPECT_TRUE(PlayerPref::IsSoundOn);
    EXPECT_FALSE(bark.mute);

    // stored off: the next start has everything at 0
    toggle("Sound").setIsOn(false);
    // The sources are looked up again after this load, because the references above belong to the
    // scene it replaces.
    startMenuWithSounds({"Fire"});
    EXPECT_FLOAT_EQ(at("/Menu/Sounds/Fire")->GetComponent<AudioSource>()->volume, 0.f);
    EXPECT_FALSE(toggle("Sound").isOn());
}

TEST_F(MenuSettingTest, MusicOffPausesAndOnResumesTheSameTrack)
{
    startMenu();
    AudioService& audio = engine.service<AudioService>();
    ASSERT_TRUE(music().isPlaying());
    // Taken after the first start of the track; a resume must leave this count unchanged, while
    // playing from the beginning would raise it.
    const int started = audio.timesStarted("menu_music");
    toggle("Music").setIsOn(false);
    EXPECT_TRUE(music().isPaused());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::music, -1), 0);
    // Leaves time in the paused state, so the resume is tested across several updates and not
    // within one frame.
    frames(10);
    toggle("Music").setIsOn(true);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(audio.timesStarted("menu_music"), started) << "resumed, not restarted";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::music, -1), 1);

    // stored off: the next start leaves the music silent
    toggle("Music").setIsOn(false);
    // Loads the menu anew with 0 stored, so the track must be neither playing nor waiting for the
    // switch.
    startMenu();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(toggle("Music").isOn());
}

TEST_F(MenuSettingTest, SliderAndAutoFireSaveEveryChange)
{
    startMenu();
    Slider& slider = *at("/Canvas/Setting/Box/Sensitivity/Slider")->GetComponent<Slider>();
    // Includes 0 and 2 to show that both are stored as they are. The 2 comes last because the text
    // checked after the loop is that of the final value.
    for (float v : {0.3f, 1.7f, 0.f, 2.f}) {
        slider.setValue(v);
        // The fallback of -1 keeps a stored 0 apart from a key that was never written.
        EXPECT_FLOAT_EQ(Prefs::GetFloat(PrefKeys::sensivity, -1.f), v);
        EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, v);
    }
    EXPECT_EQ(textOf(at("/Canvas/Setting/Box/Sensitivity/Value")), "2.0");
    // Off comes first: the switch starts on, and setting it to on again would be no change.
    toggle("AutoShoot").setIsOn(false);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::autoshoot, -1), 0);
    EXPECT_TRUE(offShown("AutoShoot"));
    toggle("AutoShoot").setIsOn(true);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::autoshoot, -1), 1);
}

} // namespace
} // namespace gw::test
