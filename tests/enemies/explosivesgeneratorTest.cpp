/*
 * Blows up barrels in a small yard and checks which ones come back, and on which frame. Each
 * explosion of a repeatable barrel starts its own ten second wait in the generator. When a wait
 * ends, the index t moves one step along Allbarrels and the barrel there is switched on, until the
 * last entry is reached. Time passes through stepped frames, 60 to the second, so the waits can be
 * checked to the exact frame.
 */
#include "enemies/explosivesgenerator.h"

#include "kits/fps/Explosive.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Barrels far apart so one blast sets off no other; Stack is a repeatable barrel that the
// generator does not bring back.
const char* kYard = R"({"objects": [
  {"name": "Generator", "tag": "generator",
   "components": [{"type": "explosivesgenerator", "TimeToRegenerate": 3,
                   "Allbarrels": ["@/Barrel0", "@/Barrel1", "@/Barrel2"]}]},
  {"name": "Barrel0", "transform": {"position": [0, 1, 0]},
   "components": [{"type": "BoxCollider"}, {"type": "Explosive", "radius": 2, "repeatable": true, "deactivateOnExplode": true}]},
  {"name": "Barrel1", "active": false, "transform": {"position": [20, 1, 0]},
   "components": [{"type": "BoxCollider"}, {"type": "Explosive", "radius": 2, "repeatable": true, "deactivateOnExplode": true}]},
  {"name": "Barrel2", "active": false, "transform": {"position": [40, 1, 0]},
   "components": [{"type": "BoxCollider"}, {"type": "Explosive", "radius": 2, "repeatable": true, "deactivateOnExplode": true}]},
  {"name": "Stack", "transform": {"position": [60, 1, 0]},
   "components": [{"type": "BoxCollider"}, {"type": "Explosive", "radius": 2, "repeatable": true, "deactivateOnExplode": true}]},
  {"name": "Plain", "transform": {"position": [80, 1, 0]},
   "components": [{"type": "BoxCollider"}, {"type": "Explosive", "radius": 2, "deactivateOnExplode": true}]}
]})";

class ExplosivesGeneratorTest : public test::EngineTest {
protected:
    void SetUp() override {
        loadScene(kYard);
        // One frame has to run so that the generator starts, which replaces the scene's 3 seconds
        // with 10. The waits in the tests count on that value.
        frames(1);
        generator = object("Generator")->GetComponent<explosivesgenerator>().get();
    }
    // A root object by name, inactive ones too.
    GameObject* root(std::string_view name) {
        for (const auto& r : engine.scenes().activeScene()->roots())
            if (r->name() == name) return r.get();
        // Null means that no root has the name, for example once a barrel has been destroyed.
        return nullptr;
    }
    // Sets the barrel off directly, with no shot or damage involved, so the wait starts at a known
    // frame.
    void blow(const char* name) { object(name)->GetComponent<Explosive>()->Explode(); }
    bool active(const char* name) { return root(name)->activeSelf(); }

    explosivesgenerator* generator = nullptr;
};

TEST_F(ExplosivesGeneratorTest, TwoExplosionsWithinTenSecondsBringBackTheNextTwoBarrelsTenSecondsAfterEach) {
    EXPECT_FLOAT_EQ(generator->TimeToRegenerate, 10.f) << "set when it starts, whatever the scene says";
    blow("Barrel0");
    EXPECT_FALSE(active("Barrel0"));
    frames(4 * 60);
    blow("Stack");
    // The generator writes this line once per request it receives, so the count shows that Stack
    // asked as well, although it is not in the list.
    EXPECT_EQ(engine.log().count("exlosiveeeeeeeeeee"), 2u);

    // Together with the 240 frames before, this makes 599 since the first explosion; the single
    // frame that follows is the 600th, exactly 10 s.
    frames(6 * 60 - 1);
    EXPECT_FALSE(active("Barrel1"));
    frames(1);
    EXPECT_TRUE(active("Barrel1")) << "10 s after the first explosion";
    EXPECT_FALSE(active("Barrel2"));
    EXPECT_EQ(generator->t, 1);

    // The second explosion came at frame 240, so its wait ends at frame 840. This stops at 839,
    // which shows that the two waits run side by side and not one after the other.
    frames(4 * 60 - 1);
    EXPECT_FALSE(active("Barrel2"));
    frames(1);
    EXPECT_TRUE(active("Barrel2")) << "10 s after the second explosion";
    EXPECT_EQ(generator->t, 2);
    EXPECT_FALSE(active("Barrel0")) << "the first barrel is never brought back";
}

TEST_F(ExplosivesGeneratorTest, OnceTheListIsUsedUpFurtherExplosionsBringNothingBack) {
    blow("Barrel0");
    // Waiting the full time between explosions lets each barrel return before it is blown up in
    // turn.
    frames(10 * 60);
    blow("Barrel1");
    frames(10 * 60);
    ASSERT_TRUE(active("Barrel2"));
    blow("Barrel2");
    blow("Stack");
    frames(11 * 60);
    EXPECT_FALSE(active("Barrel0"));
    EXPECT_FALSE(active("Barrel1"));
    EXPECT_FALSE(active("Barrel2"));
    EXPECT_EQ(generator->t, 2) << "stays on the last barrel";
    // Four explosions, four requests: the generator still answers the last two but has no further
    // barrel to switch on.
    EXPECT_EQ(engine.log().count("exlosiveeeeeeeeeee"), 4u);
}

TEST_F(ExplosivesGeneratorTest, OnlyRepeatableBarrelsAskForTheNextOne) {
    // Plain differs from the other barrels in lacking the repeatable flag, so the generator is not
    // told of its explosion.
    blow("Plain");
    frames(11 * 60);
    EXPECT_FALSE(active("Barrel1"));
    EXPECT_EQ(engine.log().count("exlosiveeeeeeeeeee"), 0u);
}

TEST_F(ExplosivesGeneratorTest, ABarrelRemovedFromTheSceneIsSkippedWithALogLine) {
    Destroy(root("Barrel1"));
    blow("Barrel0");
    frames(10 * 60);
    // The index moves on even though the barrel at 1 is missing. Otherwise the next explosion
    // would try the same entry again and Barrel2 would never appear.
    EXPECT_EQ(generator->t, 1);
    EXPECT_TRUE(engine.log().containsFragment("barrel 1 is gone"));
    blow("Stack");
    frames(10 * 60);
    EXPECT_TRUE(active("Barrel2"));
}

} // namespace
} // namespace gw
