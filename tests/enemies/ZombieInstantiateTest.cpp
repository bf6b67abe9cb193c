/*
 * Checks the spawner that makes zombies at a ring of points on a timer. The fixture builds a
 * spawner with its points, templates and target, and newEnemies() reports each zombie once, so a
 * test can step the engine frame by frame and note when and where each one appears. Template
 * choice is made predictable by queueing random draws beforehand.
 */
#include "enemies/ZombieInstantiate.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/ZombieTestScene.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace gw {
namespace {

class ZombieInstantiateTest : public test::ZombieScene {
protected:
    // A spawner with one point per position (named P0, P1, ...), its templates and target.
    ZombieInstantiate* spawner(const std::vector<glm::vec3>& points, std::vector<TemplateRef> templates)
    {
        GameObject* g = engine.scenes().createObject("Spawner");
        auto* s = g->AddComponent<ZombieInstantiate>();
        // Point i is turned 90 * i degrees about the vertical axis, so P0 faces 0, P1 90 and P2
        // 180 degrees, and a zombie's facing tells which point it came from.
        for (std::size_t i = 0; i < points.size(); ++i) {
            GameObject* p = engine.scenes().createObject("P" + std::to_string(i));
            p->transform().setPosition(points[i]);
            p->transform().setRotation(glm::angleAxis(glm::radians(90.f * static_cast<float>(i)), glm::vec3(0, 1, 0)));
            p->wake();
            s->Point.push_back(Ref<GameObject>(p));
        }
        s->Zombie = std::move(templates);
        s->Target_ = Ref<GameObject>(target);
        // Woken last, when the points, templates and target are all in place for it to start with.
        g->wake();
        return s;
    }

    // Root objects named "Enemy" that were not there before, in creation order.
    std::vector<GameObject*> newEnemies()
    {
        std::vector<GameObject*> out;
        // insert() reports true only for a pointer not yet in seen_, so each call returns just the
        // zombies made since the previous call.
        for (const auto& root : engine.scenes().activeScene()->roots())
            if (root->name() == "Enemy" && seen_.insert(root.get()).second) out.push_back(root.get());
        return out;
    }

private:
    std::set<GameObject*> seen_;
};

TEST_F(ZombieInstantiateTest, SpawnsAtTheRingOfPointsInTurnFromPointOne)
{
    const std::vector<glm::vec3> points = {{-12, 0, -12}, {12, 0, -12}, {12, 0, 12}};
    ZombieInstantiate* s = spawner(points, {TemplateRef{"zombie_walker"}});
    ASSERT_FLOAT_EQ(s->timeinstantiate, 3.f);

    std::vector<int> sequence;
    std::vector<int> spawnFrames;
    // 600 frames hold four spawns, at frames 7, 187, 367 and 547; a fifth would come at 727.
    for (int f = 1; f <= 60 * 10; ++f) {
        engine.frame();
        for (GameObject* e : newEnemies()) {
            spawnFrames.push_back(f);
            // Stays -1 if the zombie stands at none of the points, which then shows up in the
            // sequence. The position is read in the frame of the spawn, before the zombie has
            // started and walked off.
            int at = -1;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (glm::distance(e->transform().position(), points[i]) < 0.01f) at = static_cast<int>(i);
            sequence.push_back(at);
            Ref<AI_For_Zombie> z = e->GetComponent<AI_For_Zombie>();
            ASSERT_TRUE(z);
            EXPECT_EQ(z->Target_.get(), target) << "given before it starts";
            EXPECT_FALSE(z->started());
        }
    }
    // The turn begins at index 1, goes on to 2, wraps to 0 and comes back to 1.
    EXPECT_EQ(sequence, (std::vector<int>{1, 2, 0, 1}));
    // The spawner starts on frame 1; 0.1 s later, then every 3 s of scaled time, at 60 Hz.
    EXPECT_EQ(spawnFrames, (std::vector<int>{1 + 6, 1 + 186, 1 + 366, 1 + 546}));
}

TEST_F(ZombieInstantiateTest, SpawnedZombiesWalkToTheSpawnersTargetFacingAsTheirPoint)
{
    spawner({{-12, 0, 12}, {12, 0, 12}}, {TemplateRef{"zombie_walker"}});
    engine.runFrames(1 + 6);  // it starts on the first frame
    std::vector<GameObject*> made = newEnemies();
    ASSERT_EQ(made.size(), 1u);
    GameObject* z = made[0];
    const glm::quat facing = z->transform().rotation();
    EXPECT_NEAR(glm::angle(facing), glm::radians(90.f), 1e-3f) << "the orientation of P1";
    // One more frame lets the new zombie start and ask for its path; in the frame it was spawned
    // it has not started yet.
    engine.frame();
    Ref<NavMeshAgent> agent = z->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->hasPath());
    EXPECT_LT(glm::distance(agent->destination(), target->transform().position()), 0.5f);
}

TEST_F(ZombieInstantiateTest, OnePointIsUsedEveryTimeAndTemplatesArePickedAtRandom)
{
    ZombieInstantiate* s = spawner({{12, 0, 12}}, {TemplateRef{"zombie_walker"}, TemplateRef{"zombie_runner"}});
    s->timeinstantiate = 1.f;
    s->gameObject()->SetActive(false);  // restart with the new rate
    s->gameObject()->SetActive(true);
    // Each draw is an index into the template list, used in the order queued: 1, 0, 1 gives
    // runner, walker, runner, told apart below by their speed.
    engine.random().queueInt(1);
    engine.random().queueInt(0);
    engine.random().queueInt(1);
    std::vector<GameObject*> made;
    // At one spawn a second, three seconds hold those at 0.1, 1.1 and 2.1 s; the next is due at
    // 3.1 s.
    for (int f = 0; f < 60 * 3; ++f) {
        engine.frame();
        for (GameObject* e : newEnemies()) made.push_back(e);
    }
    ASSERT_EQ(made.size(), 3u);
    const float speeds[] = {2.6f, 1.6f, 2.6f};  // runner, walker, runner
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_FLOAT_EQ(made[i]->GetComponent<NavMeshAgent>()->speed, speeds[i]) << i;
    // With a single point the index wraps back to 0 each time.
    EXPECT_EQ(s->temp, 0);
}

TEST_F(ZombieInstantiateTest, WithoutPointsOrTemplatesNothingIsSpawnedAndItSaysSo)
{
    spawner({}, {TemplateRef{"zombie_walker"}});
    // Long enough to pass both the first spawn time, 0.1 s, and the second, 3.1 s.
    engine.runSeconds(4);
    EXPECT_TRUE(newEnemies().empty());
    EXPECT_TRUE(engine.log().containsFragment("needs at least one Point and one Zombie template (0 points, 1 templates)"));
}

TEST_F(ZombieInstantiateTest, DestroyingTheSpawnerStopsIt)
{
    ZombieInstantiate* s = spawner({{12, 0, 12}}, {TemplateRef{"zombie_walker"}});
    engine.runSeconds(0.2);
    // This call also marks the first zombie as seen, so the last check counts only those made
    // after the spawner is gone.
    EXPECT_EQ(newEnemies().size(), 1u);
    Destroy(s->gameObject());
    // Spawns would have been due at 3.1 and 6.1 s, both within this run.
    engine.runSeconds(7);
    EXPECT_TRUE(newEnemies().empty());
}

} // namespace
} // namespace gw
