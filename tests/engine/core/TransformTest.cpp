/*
 * Checks the transform's conventions: Euler angles in degrees, positions through a parent, which
 * way is forward, and the guard against parent cycles. Objects are made directly through the scene
 * service and read back at once, with no frame run in between.
 */
#include "support/TestEngine.h"

#include <glm/gtc/epsilon.hpp>

namespace gw {
namespace {

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, EulerRoundTrips) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 180, 0}, {350, 90, 10}, {0, 270, 0}, {30, 0, 300}};
    for (glm::vec3 e : cases) {
        glm::quat q = Transform::fromEuler(e);
        glm::quat back = Transform::fromEuler(Transform::toEuler(q));
        // Compares rotations, not angles, since one rotation has several Euler forms. q and -q
        // also turn the same way, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, ParentChainGivesWorldValues) {
    GameObject* p = engine.scenes().createObject("P");
    GameObject* c = engine.scenes().createObject("C");
    p->transform().setPosition({10, 0, 0});
    p->transform().setEulerAngles({0, 90, 0});
    c->SetParent(p, false);
    c->transform().setLocalPosition({0, 0, 1});
    glm::vec3 w = c->transform().position();
    // A turn of 90 degrees about Y carries the child's local +Z onto +X, so x is 10 + 1 = 11 and z
    // is 0.
    EXPECT_NEAR(w.x, 11.f, 1e-5);
    EXPECT_NEAR(w.z, 0.f, 1e-5);
    // With true the world position is kept, so the local one must be rewritten from (0, 0, 1).
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform().position().x, 11.f, 1e-5);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardToTarget) {
    GameObject* g = engine.scenes().createObject("G");
    g->transform().LookAt({0, 0, -5});
    glm::vec3 f = g->transform().forward();
    EXPECT_NEAR(f.z, -1.f, 1e-5);
}

TEST_F(TransformTest, ReparentingUnderOwnChildIsRefused) {
    GameObject* a = engine.scenes().createObject("A");
    GameObject* b = engine.scenes().createObject("B");
    b->SetParent(a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    // A cycle would make any walk up the parents endless. The call changes nothing and leaves a
    // log entry.
    EXPECT_TRUE(engine.log().containsFragment("own descendant"));
}

}  // namespace
}  // namespace gw
