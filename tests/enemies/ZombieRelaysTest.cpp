// The small zombie relays: the falling body (EnemyDeath), the health bar shown near the
// camera (EnemyVisible) and the decorative zombie (ZombieController).
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyVisible.h"
#include "enemies/ZombieController.h"

#include "engine/anim/Animator.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

class ZombieRelaysTest : public test::EngineTest {
protected:
    // The object is returned before it is woken, so that the caller can add and fill in the
    // component under test first.
    GameObject* body(const char* name)
    {
        GameObject* g = engine.scenes().createObject(name);
        g->AddComponent<Animator>()->setStateSet("zombie_bodies");
        return g;
    }
};

TEST_F(ZombieRelaysTest, FallingBodyPicksItsPoseFromTheDraw)
{
    struct PoseCase {
        int draw;
        const char* pose;
    };
    // Even draws fall backwards and odd ones forward, checked at both small and large values.
    for (PoseCase c : {PoseCase{0, "Die backwards"}, PoseCase{1, "Die forward"}, PoseCase{998, "Die backwards"},
                       PoseCase{999, "Die forward"}}) {
        SCOPED_TRACE(c.draw);
        GameObject* g = body("Body");
        auto* death = g->AddComponent<EnemyDeath>();
        g->wake();
        // Queued before the frame in which the component starts and picks its pose; queued after
        // it, the draw would come too late.
        engine.random().queueInt(c.draw);
        frames(1);
        EXPECT_EQ(death->anim->currentStateName(), c.pose);
        // Called by name, and it must leave the animator disabled.
        death->CallMethod("stopanimation");
        EXPECT_FALSE(death->anim->enabled());
        Destroy(g);
        frames(1);
    }
}

TEST_F(ZombieRelaysTest, HealthBarShowsOnlyBelowFifteenMetresFromTheCamera)
{
    GameObject* cam = engine.scenes().createObject("Main Camera");
    cam->wake();
    GameObject* enemy = engine.scenes().createObject("Enemy");
    GameObject* bar = engine.scenes().createObject("Bar");
    // The bar is a child of the enemy, so it moves along with it.
    bar->SetParent(enemy);
    auto* visible = enemy->AddComponent<EnemyVisible>();
    visible->HealthBar = Ref<GameObject>(bar);
    enemy->wake();

    struct DistanceCase {
        float metres;
        bool shown;
    };
    // The distances alternate between near and far, so the bar has to switch both ways. Exactly 15
    // counts as too far.
    for (DistanceCase c : {DistanceCase{30.f, false}, DistanceCase{14.99f, true}, DistanceCase{15.f, false},
                           DistanceCase{0.f, true}, DistanceCase{15.01f, false}}) {
        SCOPED_TRACE(c.metres);
        // The camera is never moved, so the enemy's z alone sets the distance, as the check on
        // playerDistance confirms.
        enemy->transform().setPosition({0, 0, c.metres});
        frames(1);
        EXPECT_FLOAT_EQ(visible->playerDistance, c.metres);
        EXPECT_EQ(bar->activeSelf(), c.shown);
    }
    // The test never sets this field: the component fills it in with its own object.
    EXPECT_EQ(visible->Target_.get(), enemy);
}

TEST_F(ZombieRelaysTest, HealthBarIsLeftAloneWithoutACamera)
{
    GameObject* enemy = engine.scenes().createObject("Enemy");
    GameObject* bar = engine.scenes().createObject("Bar");
    auto* visible = enemy->AddComponent<EnemyVisible>();
    visible->HealthBar = Ref<GameObject>(bar);
    enemy->wake();
    // No "Main Camera" is created here. The frames must pass without the bar being switched off
    // for want of a distance.
    frames(3);
    EXPECT_TRUE(bar->activeSelf());
}

TEST_F(ZombieRelaysTest, DecorativeZombiePlaysItsOneState)
{
    GameObject* g = body("Eater");
    auto* deco = g->AddComponent<ZombieController>();
    deco->animationName = "eating";
    g->wake();
    frames(1);
    EXPECT_EQ(deco->anim->currentStateName(), "eating");
    // Four seconds at 60 frames each, to show that the state goes on and does not hand over to
    // another.
    frames(60 * 4);
    EXPECT_EQ(deco->anim->currentStateName(), "eating") << "it loops";
}

} // namespace
} // namespace gw
