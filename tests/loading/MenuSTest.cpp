/*
 * Runs the animated menu backdrop in frames of 0.05 s and checks at chosen moments which
 * animations play, which sounds are heard and how the car moves. MenuS works through timed calls
 * and random draws, so the tests queue the draws before the frame that uses them and run just long
 * enough to land between two events. The last test checks how the stored sound setting acts on the
 * volumes.
 */
#include "support/TestEngine.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "loading/MenuS.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace gw::test {
namespace {

// Each name is used twice, for the object under Sounds and, with AS_ in front, for the MenuS field
// that refers to it, so a change here must fit both.
const char* const kSounds[] = {"DogIdle", "DogBarking", "ZombieAttack_1", "ZombieAttack_2", "ZombieScream", "Hitoncar"};

// The backdrop with the menu's own state sets; every sound source half loud, so a switch
// that sets or leaves a volume shows.
std::string backdrop(float tempTime) {
    nlohmann::json sounds = nlohmann::json::array(), handled = sounds;
    nlohmann::json menuS = {{"type", "MenuS"}, {"D_animtor1", "@/Dog1"}, {"D_animtor2", "@/Dog2"}, {"Zombie_hurt", "@/Hurt"},
                            {"Zombie_Main", "@/Zombie"}, {"Car", "@/Car"}, {"tempTime", tempTime}};
    for (const char* s : kSounds) {
        sounds.push_back({{"name", s}, {"components", {{{"type", "AudioSource"}, {"clip", "menu_music"}, {"volume", 0.5}, {"playOnAwake", false}}}}});
        menuS[std::string("AS_") + s] = std::string("@/Sounds/") + s;
        handled.push_back(std::string("@/Sounds/") + s);
    }
    auto animated = [](const char* name, const char* set) {
        return nlohmann::json{{"name", name}, {"components", {{{"type", "Animator"}, {"stateSet", set}}}}};
    };
    nlohmann::json doc = {{"objects",
                           {{{"name", "Sounds"}, {"children", sounds}}, animated("Dog1", "menu_dog"), animated("Dog2", "menu_dog"),
                            animated("Hurt", "menu_zombie_hurt"), animated("Zombie", "menu_zombie"), {{"name", "Car"}},
                            {{"name", "Backdrop"}, {"components", {menuS, {{"type", "audiosourcehandler"}, {"Audiosinhere", handled}}}}}}}};
    return doc.dump();
}

class MenuSTest : public EngineTest {
protected:
    void open(float tempTime = 3.0f) {
        loadScene(backdrop(tempTime), "Menu");
        // The timed calls begin in Start, so the times in the tests count from the end of this
        // frame.
        frames(1);  // every Start
    }
    // Runs `seconds` of game time in 0.05 s frames.
    void run(double seconds) { engine.runFrames(static_cast<int>(seconds / 0.05 + 0.5), secondsToNs(0.05)); }
    std::string state(const char* animator) { return std::string(object(animator)->GetComponent<Animator>()->currentStateName()); }
    AudioSource& sound(const std::string& name) {
        return *object("Sounds")->transform().Find(name)->gameObject()->GetComponent<AudioSource>();
    }
    MenuS& menu() { return *object("Backdrop")->GetComponent<MenuS>(); }
};

TEST_F(MenuSTest, DogsGoFromAttackToBarkingToTheirQuietPhase) {
    open(3.0f);
    EXPECT_EQ(state("Dog1"), "attack");
    EXPECT_EQ(state("Dog2"), "Idle_1");
    EXPECT_EQ(state("Hurt"), "hurt");
    EXPECT_TRUE(sound("DogIdle").isPlaying());

    // 6 s are 120 frames, and the barking begins within them.
    run(6.0);
    EXPECT_EQ(state("Dog1"), "Barking");
    EXPECT_EQ(state("Dog2"), "Barking");
    EXPECT_EQ(state("Hurt"), "idle");
    EXPECT_TRUE(sound("DogBarking").isPlaying());

    // Draws are taken in the order they were queued: the car attack falls inside the barking and
    // takes the first, the end of the barking takes the second.
    engine.random().queueInt(1);  // the car attack 2 s into the barking
    engine.random().queueInt(0);  // even: barking again after the quiet phase
    run(3.0);
    // Idlle2 and Idle2 are two different state names and are compared letter by letter.
    EXPECT_EQ(state("Dog1"), "Idlle2");
    EXPECT_EQ(state("Dog2"), "Idle2");
    EXPECT_FALSE(sound("DogBarking").isPlaying());
    // The draw decides which call is pending: even plans BarkingDog, odd plans StartDReaction.
    EXPECT_TRUE(menu().IsInvoking("BarkingDog"));
    EXPECT_FALSE(menu().IsInvoking("StartDReaction"));
}

TEST_F(MenuSTest, ATempTimeOfZeroEndsTheBarkingInTheNextFrame) {
    open(0.0f);
    // The barking has to begin in the last of these 120 frames: the dog still barks here and is
    // quiet one frame later.
    run(6.0);
    EXPECT_EQ(state("Dog1"), "Barking");
    // One draw is enough here, since the barking ends long before the car attack that would come 2
    // s into it.
    engine.random().queueInt(1);  // odd: the dogs start over with their attack
    engine.runFrames(1, secondsToNs(0.05));
    EXPECT_EQ(state("Dog1"), "Idlle2");
    EXPECT_TRUE(menu().IsInvoking("StartDReaction"));
}

TEST_F(MenuSTest, CarAttackVariantFollowsTheDrawAndShakesAndClangs) {
    struct Case {
        int draw;
        const char* animation;
        const char* voice;
        const char* otherVoice;
    };
    // The parity of the draw picks the variant: 5 is odd and gives the first attack with its
    // voice, 8 is even and gives the second.
    for (const Case& c : {Case{5, "attackoncar1", "ZombieAttack_1", "ZombieAttack_2"},
                          Case{8, "attackoncar2", "ZombieAttack_2", "ZombieAttack_1"}}) {
        SCOPED_TRACE(c.draw);
        open();
        menu().CancelInvoke();  // just this attack, not the timeline
        engine.random().queueInt(c.draw);
        menu().ZombieIdle();
        EXPECT_EQ(state("Zombie"), c.animation);
        // The checks fall 0.5, 1.6 and 4.1 s after ZombieIdle: first the voice alone, then the
        // clang with the car shaking, and last the car at rest again.
        run(0.5);
        EXPECT_TRUE(sound(c.voice).isPlaying());
        EXPECT_FALSE(sound(c.otherVoice).isPlaying());
        EXPECT_FALSE(sound("Hitoncar").isPlaying());
        run(1.1);
        EXPECT_TRUE(sound("Hitoncar").isPlaying());
        const glm::quat shaken = object("Car")->transform().localRotation();
        // Only the size of the rotation is measured, so a shake about any axis counts.
        EXPECT_GT(std::abs(glm::angle(shaken)), 1e-3f) << "the car is not shaking";
        run(2.5);
        EXPECT_LT(std::abs(glm::angle(object("Car")->transform().localRotation())), 1e-3f) << "the car did not come to rest";
    }
}

TEST_F(MenuSTest, SoundSwitchesFollowTheStoredSetting) {
    struct Case {
        const char* what;
        int sound;  // -1: absent
        float afterStart, afterSoundOn;
    };
    // An absent setting acts like off, and then even soundon leaves the volumes at 0. With sound
    // on, the check after the start keeps the 0.5 from the scene and soundon raises it to 1.
    const Case cases[] = {
        {"sound absent", -1, 0.0f, 0.0f},
        {"sound off", 0, 0.0f, 0.0f},
        {"sound on", 1, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        if (c.sound >= 0) Prefs::SetInt("sound", c.sound);
        open();
        // The setting is applied about 1 s after the start: at 0.9 s the volumes are untouched,
        // and by 1.1 s the check has run.
        run(0.9);
        for (const char* s : kSounds) EXPECT_EQ(sound(s).volume, 0.5f) << s << " before the check";
        run(0.2);
        for (const char* s : kSounds) EXPECT_EQ(sound(s).volume, c.afterStart) << s << " after the check";
        menu().soundon();
        for (const char* s : kSounds) EXPECT_EQ(sound(s).volume, c.afterSoundOn) << s << " after soundon";
        // soundoff mutes every source whatever the stored setting is.
        menu().soundoff();
        for (const char* s : kSounds) EXPECT_EQ(sound(s).volume, 0.0f) << s << " after soundoff";
    }
}

} // namespace
} // namespace gw::test
