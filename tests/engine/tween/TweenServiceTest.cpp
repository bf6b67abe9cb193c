/*
 * Runs tweens inside a real Engine, frame by frame, and checks the values, frames and rotations
 * they produce. A probe component receives the callbacks by name and records them, so most tests
 * start a tween, run a known number of frames and compare the record. A tween has an owner, whose
 * methods are called, and a target object it belongs to, which is what Stop and Count go by; the
 * two are the same object unless a target is passed. Later tests cover rotation punches and
 * placing an object on a path.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace gw {
namespace {

class TweenProbe : public Component {
    GW_COMPONENT(TweenProbe, Component)
public:
    static void describe(TypeBuilder<TweenProbe>& t) {
        // The callback strings in ValueTweenArgs are looked up among these names, so each method
        // used as a callback must be listed.
        t.method("OnValue", &TweenProbe::OnValue)
            .method("Done", &TweenProbe::Done)
            .method("PingPong", &TweenProbe::PingPong)
            .method("Restart", &TweenProbe::Restart);
    }
    void OnValue(float v) {
        values.push_back(v);
        valueFrames.push_back(Engine::current().clock().frameCount());
    }
    void Done() { doneFrames.push_back(Engine::current().clock().frameCount()); }
    // Each completion starts the opposite tween, like a pulsing light.
    void PingPong() {
        Done();
        ValueTweenArgs a;
        a.from = up ? 1.0f : 0.25f;
        a.to = up ? 0.25f : 1.0f;
        a.seconds = 0.5f;
        a.ease = Ease::InOutCubic;
        a.onUpdate = "OnValue";
        a.onComplete = "PingPong";
        up = !up;
        Tween::ValueTo(*this, a);
    }
    // Stop whatever runs on this object and start again, as a camera slide does.
    void Restart() {
        Tween::Stop(*gameObject());
        ValueTweenArgs a;
        a.seconds = 1.0f;
        a.onComplete = "Done";
        Tween::ValueTo(*this, a);
    }

    bool up = false;
    std::vector<float> values;
    std::vector<int64_t> valueFrames;
    std::vector<int64_t> doneFrames;
};
GW_REGISTER_COMPONENT(TweenProbe)

class TweenServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().createEmptyScene("Tweens");
        object = engine.scenes().createObject("GP_Manager");
        probe = object->AddComponent<TweenProbe>();
    }
    // Uses a linear ease so that the value is in proportion to the time run, which lets tests
    // predict it: 30 of 60 frames give one half. Both callbacks are set, so values and doneFrames
    // fill up unless a test overrides them.
    ValueTweenArgs args(float from, float to, float seconds, TweenTime time = TweenTime::Scaled) {
        ValueTweenArgs a;
        a.from = from;
        a.to = to;
        a.seconds = seconds;
        a.ease = Ease::Linear;
        a.time = time;
        a.onUpdate = "OnValue";
        a.onComplete = "Done";
        return a;
    }
    int64_t frame() { return engine.clock().frameCount(); }

    Engine engine;
    GameObject* object = nullptr;
    TweenProbe* probe = nullptr;
};

TEST_F(TweenServiceTest, ValueTweenStepsEveryFrameAndEndsOnItsLastFrame) {
    struct Case { float seconds; float timeScale; TweenTime time; int frames; };
    const Case cases[] = {
        {1.0f, 1.0f, TweenTime::Scaled, 60},
        {2.0f, 1.0f, TweenTime::Real, 120},
        {1.0f, 0.5f, TweenTime::Scaled, 120},
        {1.0f, 0.5f, TweenTime::Real, 60},   // real time ignores the scale
        {0.25f, 2.0f, TweenTime::Scaled, 8}, // 0.25 s of scaled time at double speed: 7.5 -> 8 frames
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.timeScale << (c.time == TweenTime::Real ? " real" : " scaled"));
        // All cases share one probe, so its records must be emptied before each, or the sizes and
        // frames compared below would include earlier runs.
        probe->values.clear();
        probe->doneFrames.clear();
        engine.clock().setTimeScale(c.timeScale);
        const int64_t start = frame();
        Tween::ValueTo(*probe, args(2.0f, 4.0f, c.seconds, c.time));
        // Stops one frame short to show that the tween does not end early; the single frame after
        // it must be the one that completes it.
        engine.runFrames(c.frames - 1);
        EXPECT_TRUE(probe->doneFrames.empty());
        engine.frame();
        ASSERT_EQ(probe->doneFrames, std::vector<int64_t>{start + c.frames});
        // One update per frame, beginning with the frame after the start. The starting value
        // itself is not sent, so the first value is already above 2, and the last is exactly 4.
        ASSERT_EQ(probe->values.size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(probe->values.back(), 4.0f);
        EXPECT_GT(probe->values.front(), 2.0f);
        for (std::size_t i = 1; i < probe->values.size(); ++i) EXPECT_GT(probe->values[i], probe->values[i - 1]);
        // A few frames more show that completion is reported once and that the finished tween is
        // no longer counted.
        engine.runFrames(5);
        EXPECT_EQ(probe->doneFrames.size(), 1u);
        EXPECT_EQ(Tween::Count(*object), 0u);
    }
}

TEST_F(TweenServiceTest, TimeScaleZeroFreezesScaledTweensWhileRealTimeOnesRunOn) {
    auto scaledArgs = args(0.0f, 1.0f, 1.0f);
    Tween::ValueTo(*probe, scaledArgs);
    engine.runFrames(30);
    ASSERT_EQ(probe->values.size(), 30u);
    const float halfway = probe->values.back();
    EXPECT_NEAR(halfway, 0.5f, 1e-3f);

    engine.clock().setTimeScale(0.0f);
    GameObject* window = engine.scenes().createObject("Window");
    auto* windowProbe = window->AddComponent<TweenProbe>();
    // This tween has to be in real time, since the scale is now zero. Its 0.5 s take 30 of the 600
    // frames, while the scaled tween stands at its halfway value.
    Tween::ValueTo(*windowProbe, *window, args(0.0f, 1.0f, 0.5f, TweenTime::Real));
    engine.runFrames(600);
    EXPECT_EQ(probe->values.size(), 30u); // no step, no call while frozen
    EXPECT_TRUE(probe->doneFrames.empty());
    EXPECT_EQ(windowProbe->doneFrames.size(), 1u);
    EXPECT_EQ(windowProbe->values.size(), 30u);

    engine.clock().setTimeScale(1.0f);
    // The frozen tween kept its 30 frames of progress, so the other 30 finish it.
    engine.runFrames(30);
    EXPECT_EQ(probe->doneFrames.size(), 1u);
    EXPECT_EQ(probe->values.back(), 1.0f);
}

TEST_F(TweenServiceTest, DefaultEaseAndZeroDuration) {
    ValueTweenArgs a;
    a.from = 1.0f;
    a.to = 0.0f;
    a.seconds = 5.0f;
    a.onUpdate = "OnValue";
    a.onComplete = "Done";
    EXPECT_EQ(a.ease, kDefaultEase);
    Tween::ValueTo(*probe, a);
    engine.runFrames(150);
    // 150 of 300 frames is progress 0.5, and going from 1 to 0 turns the eased value into 1 minus
    // it.
    EXPECT_NEAR(probe->values.back(), 1.0f - evaluateEase(kDefaultEase, 0.5f), 1e-3f);
    engine.runFrames(150);
    EXPECT_EQ(probe->values.back(), 0.0f);
    EXPECT_EQ(probe->doneFrames.size(), 1u);

    probe->values.clear();
    Tween::ValueTo(*probe, args(3.0f, 9.0f, 0.0f));
    engine.frame();
    // A tween of zero length still takes one frame, in which it sends its end value once and then
    // completes. The count of two includes the completion of the first tween.
    EXPECT_EQ(probe->values, std::vector<float>{9.0f});
    EXPECT_EQ(probe->doneFrames.size(), 2u);
}

TEST_F(TweenServiceTest, StopEndsEveryTweenOfTheObjectOnly) {
    GameObject* other = engine.scenes().createObject("Other");
    auto* otherProbe = other->AddComponent<TweenProbe>();
    Tween::ValueTo(*probe, args(0, 1, 1));
    Tween::ValueTo(*probe, args(5, 6, 2, TweenTime::Real));
    Tween::ValueTo(*otherProbe, args(0, 1, 1));
    // A tween on another object, started by this probe, belongs to that object.
    Tween::ValueTo(*probe, *other, args(0, 1, 1));
    engine.runFrames(10);
    EXPECT_EQ(Tween::Count(*object), 2u);
    // One tween was started by the other object's own probe and one by this probe with that object
    // as target; both count for the target.
    EXPECT_EQ(Tween::Count(*other), 2u);

    Tween::Stop(*object);
    EXPECT_EQ(Tween::Count(*object), 0u);
    // Long enough for the 2 s tween to have completed as well, had Stop missed it.
    engine.runFrames(120);
    EXPECT_EQ(probe->doneFrames.size(), 1u); // only the tween it started on `other`
    EXPECT_EQ(otherProbe->doneFrames.size(), 1u);
}

TEST_F(TweenServiceTest, StopAndRestartFromItsOwnCallbackRunsOneFreshTween) {
    Tween::ValueTo(*probe, args(0, 1, 5));
    engine.runFrames(10);
    const int64_t start = frame();
    probe->CallMethod("Restart");
    // The first call stops the 5 s tween and the second stops the tween the first one made, so a
    // single Done arrives, 60 frames later.
    probe->CallMethod("Restart");
    engine.runFrames(60);
    EXPECT_EQ(probe->doneFrames, std::vector<int64_t>{start + 60});
    EXPECT_EQ(Tween::Count(*object), 0u);
}

TEST_F(TweenServiceTest, CompletionCanChainTheNextTweenWithoutLosingAFrame) {
    // Called directly, so it records the start frame as a completion of its own. Six tweens then
    // end within the 180 frames, which makes seven entries in all.
    probe->PingPong();
    const int64_t start = frame();
    engine.runFrames(30 * 6);
    // 0.5 s each: ends on frames start+30, +60, ... and a new one starts at each end.
    std::vector<int64_t> expected;
    for (int i = 0; i <= 6; ++i) expected.push_back(i == 0 ? start : start + 30 * i);
    EXPECT_EQ(probe->doneFrames, expected);
    // The tween started by the last completion is still running.
    EXPECT_EQ(Tween::Count(*object), 1u);
    for (float v : probe->values) {
        EXPECT_GE(v, 0.25f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST_F(TweenServiceTest, UnknownOrUnfitCallbacksAreReportedAtStartAndSkipped) {
    ValueTweenArgs a = args(0, 1, 0.5f);
    a.onUpdate = "UpdateArmr";
    Tween::ValueTo(*probe, a);
    EXPECT_TRUE(engine.log().contains(
        "tween on 'GP_Manager': TweenProbe has no method 'UpdateArmr' for its per-step callback; the call is skipped"));

    ValueTweenArgs b = args(0, 1, 0.5f);
    b.onUpdate = "Done";      // takes no value
    b.onComplete = "OnValue"; // needs one
    Tween::ValueTo(*probe, b);
    EXPECT_TRUE(engine.log().containsFragment("TweenProbe.Done() cannot be its per-step callback"));
    EXPECT_TRUE(engine.log().containsFragment("TweenProbe.OnValue(float) cannot be its completion callback"));

    // A bad callback drops just that call and not the tween: the first one still runs its 30
    // frames and reaches Done, while the second runs with no callbacks.
    engine.runFrames(30);
    EXPECT_EQ(probe->doneFrames.size(), 1u); // the first tween's good completion still ran
    EXPECT_TRUE(probe->values.empty());
}

TEST_F(TweenServiceTest, DestroyedObjectsEndTheirTweensSilently) {
    GameObject* bomb = engine.scenes().createObject("Bomb");
    auto* bombProbe = bomb->AddComponent<TweenProbe>();
    Tween::ValueTo(*bombProbe, args(0, 1, 1));
    // Covers each way a tween can lose an object: both owner and target in the tween above, the
    // target alone here, and the owner alone in the next.
    Tween::ValueTo(*probe, *bomb, args(0, 1, 1));  // owner lives on, target dies
    Tween::ValueTo(*bombProbe, *object, args(0, 1, 1)); // target lives on, owner dies
    Tween::PunchRotation(*bomb, {0, 90, 0}, 1.0f);
    engine.runFrames(10);
    // Taken just before the destruction, so any log line written while the tweens are dropped
    // would change the count.
    const std::size_t lines = engine.log().lines().size();
    Destroy(bomb);
    engine.runFrames(120);
    EXPECT_EQ(engine.service<TweenService>().activeCount(), 0u);
    EXPECT_TRUE(probe->doneFrames.empty());
    EXPECT_EQ(engine.log().lines().size(), lines);
}

TEST_F(TweenServiceTest, TweensOfAnInactiveObjectWait) {
    Tween::ValueTo(*probe, args(0, 1, 1));
    engine.runFrames(30);
    object->SetActive(false);
    // Added to the 30 frames already run, these would be more than enough to finish a 60-frame
    // tween if it did not wait.
    engine.runFrames(100);
    object->SetActive(true);
    EXPECT_TRUE(probe->doneFrames.empty());
    engine.runFrames(30);
    EXPECT_EQ(probe->doneFrames.size(), 1u);
}

// Takes the rotation that leads from a to b and returns its angle in degrees. glm::angle works
// from the quaternion's w, so q and -q, though the same rotation, would read as 0 and 360 degrees
// apart.
float angleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(glm::angle(glm::inverse(a) * b));
}

TEST_F(TweenServiceTest, PunchSwingsAndComesBackToWhereItStarted) {
    GameObject* car = engine.scenes().createObject("Car");
    car->transform().setLocalEulerAngles({0, 30, 0});
    const glm::quat rest = car->transform().localRotation();
    Tween::PunchRotation(*car, {20, 0, 0}, 2.0f);
    float largest = 0.0f;
    // The punch lasts 120 frames; the last one is left out so that the return to rest can be
    // checked on its own.
    for (int i = 0; i < 119; ++i) {
        engine.frame();
        largest = std::max(largest, angleBetween(rest, car->transform().localRotation()));
    }
    EXPECT_GT(largest, 10.0f);
    // The swing stays within the 20 degrees asked for; the extra half degree is room for rounding.
    EXPECT_LE(largest, 20.5f);
    engine.frame();
    EXPECT_LT(angleBetween(rest, car->transform().localRotation()), 1e-3f);
    EXPECT_EQ(Tween::Count(*car), 0u);

    // A second punch in the middle of the first, and a stop, both end at rest too.
    Tween::PunchRotation(*car, {100, 0, 0}, 1.5f);
    engine.runFrames(7);
    // The first punch has the object tilted at this moment. The second must end at the rotation
    // held before either punch, not at the tilted one, or repeated hits would leave the object
    // turned.
    Tween::PunchRotation(*car, {100, 0, 0}, 1.5f);
    engine.runFrames(45);
    // Halfway through the second punch's 90 frames the object is still off its rest rotation, so
    // the next 45 frames do bring it back.
    EXPECT_GT(angleBetween(rest, car->transform().localRotation()), 1.0f);
    engine.runFrames(45);
    EXPECT_LT(angleBetween(rest, car->transform().localRotation()), 1e-3f);

    Tween::PunchRotation(*car, {0, 0, 45}, 1.0f);
    engine.runFrames(5);
    Tween::Stop(*car);
    // Checked with no frame in between: Stop itself puts the rotation back.
    EXPECT_LT(angleBetween(rest, car->transform().localRotation()), 1e-3f);
}

TEST_F(TweenServiceTest, PunchInScaledTimeHoldsWhileFrozen) {
    GameObject* cam = engine.scenes().createObject("FPS Player");
    const glm::quat rest = cam->transform().localRotation();
    Tween::PunchRotation(*cam, {100, 0, 0}, 1.5f);
    engine.runFrames(6);
    const glm::quat held = cam->transform().localRotation();
    engine.clock().setTimeScale(0.0f);
    engine.runFrames(200);
    // Compared exactly, since a frozen tween must not change the rotation even slightly.
    EXPECT_EQ(cam->transform().localRotation(), held);
    engine.clock().setTimeScale(1.0f);
    // 84 frames of the 90-frame punch are left, so this runs past its end.
    engine.runFrames(90);
    EXPECT_LT(angleBetween(rest, cam->transform().localRotation()), 1e-3f);
}

TEST_F(TweenServiceTest, PutOnPathPlacesTheObjectOnTheCurve) {
    std::vector<Ref<GameObject>> markers;
    const glm::vec3 spots[] = {{0, 5, 0}, {10, 5, 10}, {20, 0, 0}};
    for (const glm::vec3& p : spots) {
        GameObject* m = engine.scenes().createObject("Point");
        m->transform().setPosition(p);
        markers.emplace_back(m);
    }
    GameObject* camera = engine.scenes().createObject("FlyCamera");
    const std::vector<glm::vec3> path = Tween::PathPoints(markers);
    ASSERT_EQ(path.size(), 3u);
    // Three points split the path into two equal shares of progress, so 0.5 falls exactly on the
    // middle marker.
    Tween::PutOnPath(*camera, path, 0.5f);
    EXPECT_EQ(camera->transform().position(), spots[1]);
    Tween::PutOnPath(*camera, path, 1.0f);
    EXPECT_EQ(camera->transform().position(), spots[2]);
    Tween::PutOnPath(*camera, path, 0.25f);
    EXPECT_EQ(camera->transform().position(), Tween::PointOnPath(path, 0.25f));

    Destroy(markers[1].get());
    engine.frame();
    // The Ref to the destroyed marker is now empty, and PathPoints leaves it out instead of giving
    // it a position.
    EXPECT_EQ(Tween::PathPoints(markers).size(), 2u);
}

} // namespace
} // namespace gw
