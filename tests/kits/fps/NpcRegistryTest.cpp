/*
 * Checks how the registry on NPC Manager picks targets among NPCs that have added themselves to
 * it. FindClosestTarget takes a seeker and a range, returns whether it found someone, and writes
 * the choice into the seeker's fields. Small hand-placed scenes cover factions, sneaking, dead,
 * disabled and destroyed NPCs; a random crowd then compares the grid search with a plain loop over
 * the list.
 */
#include "kits/fps/NpcRegistry.h"

#include "kits/fps/PlayerMovement.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

#include <random>

namespace gw::test {
namespace {

// Distances along z decide the outcomes: from Hunter at 10, the player is 10 m away, Friend 6 m
// and Ally 1 m. Moving one of them can change which target is expected.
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
    // The remembered point is the target's eye and not its feet: height 1 plus eyeHeight 0.6 gives
    // 1.6.
    EXPECT_EQ(hunter->lastVisibleTargetPosition, glm::vec3(0, 1.6f, 16));

    // The name alone marks an NPC as dead here; its controller is still enabled, yet the search
    // goes on to the player.
    object("Friend")->setName("Deadbody");
    ASSERT_TRUE(registry->FindClosestTarget(*hunter, 30.f));
    EXPECT_EQ(hunter->target.get(), object("FPS Player"));
    EXPECT_FALSE(hunter->TargetAIComponent);

    // Crouching: 10 m is beyond 15 m × 0.4.
    object("FPS Player")->GetComponent<PlayerMovement>()->crouched = true;
    hunter->target = {};
    EXPECT_FALSE(registry->FindClosestTarget(*hunter, 15.f));
    EXPECT_FALSE(hunter->target);
    // The same sneaking player is found with the longer range, since 30 m × 0.4 is 12 m, more than
    // the 10 m between them.
    EXPECT_TRUE(registry->FindClosestTarget(*hunter, 30.f));
}

TEST_F(NpcRegistryTest, TheFriendlySideLooksForHostileNpcsOnly) {
    FakeNpc* friendNpc = object("Friend")->GetComponent<FakeNpc>().get();
    ASSERT_TRUE(registry->FindClosestTarget(*friendNpc, 100.f));
    EXPECT_EQ(friendNpc->target.get(), object("Ally"));  // 5 m, closer than the hunter at 6 m
    // A disabled controller is no longer a target but stays in the list, which the count at the
    // end relies on.
    object("Ally")->GetComponent<FakeNpc>()->setEnabled(false);
    ASSERT_TRUE(registry->FindClosestTarget(*friendNpc, 100.f));
    EXPECT_EQ(friendNpc->target.get(), object("Hunter"));
    Destroy(object("Hunter"));
    frames(1);
    friendNpc->target = {};
    EXPECT_FALSE(registry->FindClosestTarget(*friendNpc, 100.f));
    registry->Prune();
    // Prune drops the entry of the destroyed Hunter and keeps Friend and the disabled Ally, so two
    // of the three remain.
    EXPECT_EQ(registry->Npcs.size(), 2u);
}

// The grid must choose exactly what a search of the whole list would.
class NpcRegistryCrowdTest : public FpsLevelTest {};

TEST_F(NpcRegistryCrowdTest, GridSearchMatchesTheWholeListSearch) {
    // The fixed seed gives the same crowd on each run with the same standard library, so a
    // mismatch can be reproduced.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-120.f, 120.f);
    std::uniform_int_distribution<int> faction(1, 3);
    std::string crowd;
    float x = 0, z = 0;
    for (int i = 0; i < 150; ++i) {
        // Every tenth NPC shares a spot with the one before, to exercise ties.
        if (i % 10 != 1) x = coord(rng), z = coord(rng);
        crowd += (i ? "," : "") + std::string(R"({"name": "N)") + std::to_string(i) + R"(", "transform": {"position": [)" +
                 std::to_string(x) + ", 1, " + std::to_string(z) + R"(]}, "components": [{"type": "FakeNpc", "factionNum": )" +
                 std::to_string(faction(rng)) + "}]}";
    }
    loadLevel(crowd);
    frames(2);
    NpcRegistry* registry = object("NPC Manager")->GetComponent<NpcRegistry>().get();
    ASSERT_EQ(registry->Npcs.size(), 150u);

    // The reference search, which also fixes the tie rules. The player is tried first and wins a
    // tie with an NPC; among NPCs at equal distance the earlier one in the list wins. A target
    // exactly at the range still counts. Sneaking, death and disabled controllers are left out
    // because this crowd has none of them.
    auto bruteForce = [&](NpcController& seeker, float range) -> GameObject* {
        GameObject* best = nullptr;
        float bestD = range;
        const glm::vec3 from = seeker.controllerComponent().transform().position();
        Ref<GameObject> player = GameObject::Find("FPS Player");
        // The player counts as a member of faction 1.
        if (NpcRegistry::hostile(seeker.fields().factionNum, 1)) {
            float d = glm::length(player->transform().position() - from);
            if (d <= bestD) best = player.get(), bestD = d;
        }
        for (const Ref<NpcController>& r : registry->Npcs) {
            if (r.get() == &seeker || !NpcRegistry::hostile(seeker.fields().factionNum, r->fields().factionNum)) continue;
            float d = glm::length(r->controllerComponent().transform().position() - from);
            if (d < bestD || (!best && d <= bestD)) best = r->controllerComponent().gameObject(), bestD = d;
        }
        return best;
    };
    int found = 0;
    // Positions span 240 m each way, so no two NPCs are more than about 340 m apart and the 400 m
    // search reaches the whole crowd.
    for (const float range : {3.f, 15.f, 40.f, 90.f, 400.f}) {
        for (const Ref<NpcController>& r : registry->Npcs) {
            NpcController& seeker = *r;
            // A target left from the previous range could otherwise pass for a fresh result when
            // nothing is found.
            seeker.fields().target = {};
            GameObject* expected = bruteForce(seeker, range);
            EXPECT_EQ(registry->FindClosestTarget(seeker, range), expected != nullptr);
            EXPECT_EQ(seeker.fields().target.get(), expected)
                << seeker.controllerComponent().name() << " range " << range;
            found += expected != nullptr;
        }
    }
    // Guards against an empty success: if both searches found nothing, the comparisons above would
    // still agree.
    EXPECT_GT(found, 150) << "the layout should give most seekers a target at some range";
}

} // namespace
} // namespace gw::test
