#include "kits/fps/NpcRegistry.h"

#include "kits/fps/PlayerMovement.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

const char* kCrowd = R"(
  {"name": "Hunter", "transform": {"position": [0, 1, 10]}, "components": [{"type": "FakeNpc", "factionNum": 2, "sneakRangeMod": 0.4}]},
  {"name": "Friend", "transform": {"position": [0, 1, 16]}, "components": [{"type": "FakeNpc", "factionNum": 1, "eyeHeight": 0.6}]},
  {"name": "Ally", "transform": {"position": [0, 1, 11]}, "components": [{"type": "FakeNpc", "factionNum": 3}]}
)";

class NpcRegistryTest : public FpsLevelTest {
protected:
    void SetUp() override {
        loadLevel(kCrowd);
        frames(2);
        registry = object("NPC Manager")->GetComponent<NpcRegistry>().get();
        hunter = object("Hunter")->GetComponent<FakeNpc>().get();
    }
    NpcRegistry* registry = nullptr;
    FakeNpc* hunter = nullptr;
};

TEST_F(NpcRegistryTest, FindsTheClosestHostileAndSneakingShrinksThePlayersRange) {
    EXPECT_EQ(registry->Npcs.size(), 3u);
    // The player is 10 m away, the friend 6 m; the ally of another hostile faction is ignored.
    ASSERT_TRUE(registry->FindClosestTarget(*hunter, 30.f));
    EXPECT_EQ(hunter->target.get(), object("Friend"));
    EXPECT_EQ(hunter->TargetAIComponent.get(), static_cast<NpcController*>(object("Friend")->GetComponent<FakeNpc>().get()));
    EXPECT_FLOAT_EQ(hunter->targetEyeHeight, 0.6f);
    EXPECT_EQ(hunter->lastVisibleTargetPosition, glm::vec3(0, 1.6f, 16));

    object("Friend")->setName("Deadbody");
    ASSERT_TRUE(registry->FindClosestTarget(*hunter, 30.f));
    EXPECT_EQ(hunter->target.get(), object("FPS Player"));
    EXPECT_FALSE(hunter->TargetAIComponent);

    // Crouching: 10 m is beyond 15 m × 0.4.
    object("FPS Player")->GetComponent<PlayerMovement>()->crouched = true;
    hunter->target = {};
    EXPECT_FALSE(registry->FindClosestTarget(*hunter, 15.f));
    EXPECT_FALSE(hunter->target);
    EXPECT_TRUE(registry->FindClosestTarget(*hunter, 30.f));
}

TEST_F(NpcRegistryTest, TheFriendlySideLooksForHostileNpcsOnly) {
    FakeNpc* friendNpc = object("Friend")->GetComponent<FakeNpc>().get();
    ASSERT_TRUE(registry->FindClosestTarget(*friendNpc, 100.f));
    EXPECT_EQ(friendNpc->target.get(), object("Ally"));  // 5 m, closer than the hunter at 6 m
    object("Ally")->GetComponent<FakeNpc>()->setEnabled(false);
    ASSERT_TRUE(registry->FindClosestTarget(*friendNpc, 100.f));
    EXPECT_EQ(friendNpc->target.get(), object("Hunter"));
    Destroy(object("Hunter"));
    frames(1);
    friendNpc->target = {};
    EXPECT_FALSE(registry->FindClosestTarget(*friendNpc, 100.f));
    registry->Prune();
    EXPECT_EQ(registry->Npcs.size(), 2u);
}

} // namespace
} // namespace gw::test
