// The car attack: to the crash point, on toward the player, and parked there for good.
#include "enemies/attackers/CarMovement.h"

#include "enemies/attackers/AttackerScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/store/Prefs.h"
#include "game_state/PrefKeys.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <optional>

namespace gw {
namespace {

class CarMovementTest : public test::AttackerScene {
protected:
    // The two points differ in x and z, so a destination with x = 12 can only be the second one.
    CarMovementTest() {
        p1 = marker("P1", {0, 0, 0});
        p2 = marker("P2", {12, 0, 8});
    }
    GameObject* marker(const std::string& name, glm::vec3 at) {
        GameObject* o = engine.scenes().createObject(name);
        o->transform().setPosition(at);
        o->wake();
        return o;
    }
    // Returns before any frame has run, so a test can look at the car as the template made it, or
    // change it, before it starts.
    CarMovement* car(const std::string& templ = "attacker_car", glm::vec3 at = {0, 0, -20}) {
        GameObject* o = place(templ, at);
        auto* c = o->GetComponent<CarMovement>().get();
        c->P1 = Ref<GameObject>(p1);
        c->P2 = Ref<GameObject>(p2);
        return c;
    }
    GameObject* p1 = nullptr;
    GameObject* p2 = nullptr;
};

TEST_F(CarMovementTest, DrivesToTheCrashPointThenParksAtTheSecondAsAnObstacleAndDropsItsRiders) {
    CarMovement* c = car();
    GameObject& body = *c->gameObject();
    // A copy of the list, so the riders can still be checked after the car has dropped them,
    // whatever becomes of its own list.
    std::vector<Ref<GameObject>> riders = c->Zombie;
    ASSERT_EQ(riders.size(), 2u);
    // Agent and obstacle trade places during the run: while the car drives the obstacle is off,
    // and once it has parked the agent is off and the obstacle on.
    Ref<NavMeshObstacle> obstacle = body.GetComponent<NavMeshObstacle>();
    ASSERT_TRUE(obstacle);
    EXPECT_FALSE(obstacle->enabled()) << "the moving car carves nothing";
    ASSERT_TRUE(c->Fire);
    EXPECT_FALSE(c->Fire->activeSelf());

    frames(1);
    EXPECT_EQ(c->behavior, "FirstTarget");
    for (const Ref<GameObject>& r : riders)
        EXPECT_EQ(r->transform().Find("Zombie")->gameObject()->GetComponent<Animator>()->currentStateName(), "carattack");
    EXPECT_TRUE(c->sound_Monster->isPlaying());
    // The waits reach 0.4 s and 0.55 s, either side of the engine's start.
    seconds(0.4);
    EXPECT_EQ(played("car_engine"), 0);
    seconds(0.15);
    EXPECT_EQ(played("car_engine"), 1) << "the engine starts half a second in";

    // The condition is polled after each frame, so the checks below see the car in the very frame
    // it leaves the first leg. The limit of 15 s is 900 frames.
    ASSERT_TRUE(runUntil([&] { return c->behavior != "FirstTarget"; }, 15.0));
    EXPECT_EQ(c->behavior, "SecondTarget");
    EXPECT_LE(glm::distance(body.transform().position(), p1->transform().position()), 0.5f);
    EXPECT_EQ(played("car_crash"), 1);
    EXPECT_FALSE(c->sound_engine->isPlaying());
    EXPECT_FALSE(c->sound_Monster->isPlaying());
    // The agent has already been sent on to P2 in the frame of the crash, with no stop between the
    // legs.
    EXPECT_EQ(c->agr->destination().x, 12.f);
    EXPECT_FALSE(obstacle->enabled());

    // Arrival means within 1 m of P2, looser than the 0.5 m checked at the crash point.
    ASSERT_TRUE(runUntil([&] { return c->IsReachAtTarget; }, 15.0));
    EXPECT_EQ(c->behavior, "default");
    EXPECT_LE(c->TargetDistance, 1.f);
    EXPECT_FALSE(c->agr->enabled());
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_TRUE(c->Fire->activeSelf());
    const glm::vec3 parked = body.transform().position();

    seconds(1.95);
    for (const Ref<GameObject>& r : riders) EXPECT_TRUE(r);
    seconds(0.1);
    for (const Ref<GameObject>& r : riders) EXPECT_FALSE(r) << "riders gone 2 s after arriving";
    // The agent is off by now, so the position is compared exactly; any drift at all would fail.
    seconds(3.0);
    EXPECT_EQ(body.transform().position(), parked) << "the car stays where it stopped";
    EXPECT_EQ(played("car_crash"), 1);
}

// The car's own source stands apart from its engine and rider voices here, so each rule of
// the stored "sound" setting shows on its own.
struct SoundCase {
    // An optional keeps a stored 0 apart from a setting that was never stored, as the two give
    // different volumes.
    std::optional<int> stored;  // empty: never stored
    float own, engine, monster;
};

class CarSoundSettingTest : public CarMovementTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(CarSoundSettingTest, SetsTheVolumesNamedByTheStoredSoundSetting) {
    // The sources begin at 0.2 and 0.8, values that no rule sets, so a changed volume can be told
    // from one left alone.
    addTemplate("test_car", R"({
      "name": "TestCar",
      "components": [
        {"type": "AudioSource", "volume": 0.2, "playOnAwake": false},
        {"type": "CarMovement", "sound_engine": "@./Engine", "sound_Monster": "@./Monster"}],
      "children": [
        {"name": "Engine", "components": [{"type": "AudioSource", "clip": "car_engine", "volume": 0.8, "playOnAwake": false}]},
        {"name": "Monster", "components": [{"type": "AudioSource", "clip": "zombie_growl", "volume": 0.8, "playOnAwake": false}]}]
    })");
    const SoundCase& k = GetParam();
    // Stored before the car is made, so the value is in place when the car starts.
    if (k.stored) Prefs::SetInt(PrefKeys::sound, *k.stored);
    CarMovement* c = car("test_car");
    // Goes past the engine's start at half a second, so a volume set only at that moment is seen
    // too.
    seconds(0.6);
    EXPECT_FLOAT_EQ(c->gameObject()->GetComponent<AudioSource>()->volume, k.own);
    EXPECT_FLOAT_EQ(c->sound_engine->volume, k.engine);
    EXPECT_FLOAT_EQ(c->sound_Monster->volume, k.monster);
}

// A stored 1 leaves the car's own source at 0.2 and brings the engine and riders from 0.8 down to
// 0.5. A stored 0 raises the car's own source to 1 and leaves the others at 0.8. With nothing
// stored the result is the same as for 1.
INSTANTIATE_TEST_SUITE_P(Stored, CarSoundSettingTest,
                         ::testing::Values(SoundCase{1, 0.2f, 0.5f, 0.5f}, SoundCase{0, 1.f, 0.8f, 0.8f},
                                           SoundCase{std::nullopt, 0.2f, 0.5f, 0.5f}));

} // namespace
} // namespace gw
