/*
 * Tests PhysicsWorld directly, without engine or scene. Small helpers fill a BodyDesc, addBody
 * turns it into an id, and the tests then query rays and overlaps, step the world for triggers and
 * falling bodies, or push a capsule with moveCharacter. Query results are compared by body id and
 * are sorted wherever several hits are expected. The last test builds the same shapes in a Bullet
 * collision world and compares ray results between the two.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {
namespace {

// `half` holds half extents, so a box at y = -0.5 with a half height of 0.5 has its top at y = 0.
// Static unless told otherwise.
BodyDesc box(glm::vec3 center, glm::vec3 half, int layer = 0, BodyKind kind = BodyKind::Static)
{
    BodyDesc d;
    d.shape.type = ShapeType::Box;
    d.shape.halfExtents = half;
    d.position = center;
    d.layer = layer;
    d.kind = kind;
    return d;
}

// Kinematic by default, since most spheres here are visitors moved by setPose; the thrown one asks
// for Dynamic.
BodyDesc sphere(glm::vec3 center, float r, int layer = 0, BodyKind kind = BodyKind::Kinematic)
{
    BodyDesc d;
    d.shape.type = ShapeType::Sphere;
    d.shape.radius = r;
    d.position = center;
    d.layer = layer;
    d.kind = kind;
    return d;
}

// `h` is the full height with both round ends: a capsule of height 1.8 stands on a floor at y = 0
// with its centre at 0.9.
BodyDesc capsule(glm::vec3 center, float r, float h, int layer = 0)
{
    BodyDesc d;
    d.shape.type = ShapeType::Capsule;
    d.shape.radius = r;
    d.shape.height = h;
    d.position = center;
    d.layer = layer;
    d.kind = BodyKind::Kinematic;
    return d;
}

// For bodies that must be accepted. A refusal fails the test with the world's own reason but does
// not stop it, and kNoBody is returned.
BodyId add(PhysicsWorld& w, const BodyDesc& d)
{
    std::string why;
    BodyId id = w.addBody(d, why);
    EXPECT_NE(id, kNoBody) << why;
    return id;
}

// Sorted by id, so two results compare as sets whatever order the hits came in.
std::vector<BodyId> ids(const std::vector<RayHit>& hits)
{
    std::vector<BodyId> out;
    for (const RayHit& h : hits)
        out.push_back(h.body);
    std::sort(out.begin(), out.end());
    return out;
}

// An NPC looking down +z: its own arm in front of its eye, a wall on layer 0, the player
// on layer 20, and a prop on layer 5 that the sight mask leaves out.
struct SightScene {
    PhysicsWorld world;
    BodyId arm, wall, player, prop;
    SightScene()
    {
        // The near and far faces are at z = 0.3 and 0.5, so a ray from z = 1 starts beyond the
        // arm.
        arm = add(world, box({0, 1.6f, 0.4f}, {0.1f, 0.1f, 0.1f}, 13, BodyKind::Kinematic));
        wall = add(world, box({0, 1.6f, 5}, {1, 1, 0.1f}, 0));
        player = add(world, capsule({0, 1, 10}, 0.4f, 2, 20));
        // Stands between the wall and the player, so a mask that wrongly lets it in changes the
        // nearest hit once the wall is out of the way.
        prop = add(world, box({0, 1.6f, 7}, {0.2f, 0.2f, 0.2f}, 5));
    }
};

TEST(PhysicsWorldTest, RaycastAllHonoursTheLayerMaskAndIncludesTheCaster)
{
    SightScene s;
    const std::uint32_t sight = 1059841u;  // layers 0, 10, 11, 13, 20
    // Spells out which layer bits the plain number stands for, so the table below can be read by
    // layer.
    ASSERT_EQ(sight, (1u << 0) | (1u << 10) | (1u << 11) | (1u << 13) | (1u << 20));
    struct Case {
        std::uint32_t mask;
        std::vector<BodyId> expected;
    };
    // The player is expected although the wall is in front of it: raycastAll goes on past the
    // first hit. A zero mask matches nothing.
    const Case cases[] = {
        {sight, {s.arm, s.wall, s.player}},
        {1u << 5, {s.prop}},
        {1u << 20, {s.player}},
        {kAllLayers, {s.arm, s.wall, s.player, s.prop}},
        {0u, {}},
    };
    std::vector<RayHit> hits;
    for (const Case& c : cases) {
        // `hits` is reused, so the call must clear it; otherwise the last row, which expects
        // nothing, would still hold the four hits before it.
        s.world.raycastAll({0, 1.6f, 0}, {0, 0, 1}, 12, c.mask, hits);
        std::vector<BodyId> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids(hits), expected) << "mask " << c.mask;
    }

    s.world.raycastAll({0, 1.6f, 0}, {0, 0, 1}, 12, sight, hits);
    for (const RayHit& h : hits) {
        if (h.body == s.wall) {
            // The wall's near face is at 5 - 0.1 = 4.9, and its normal points back at the caster,
            // toward -z.
            EXPECT_NEAR(h.distance, 4.9f, 1e-3f);
            EXPECT_NEAR(h.point.z, 4.9f, 1e-3f);
            EXPECT_NEAR(h.normal.z, -1.0f, 1e-3f);
        }
    }
}

TEST(PhysicsWorldTest, RaycastReturnsTheNearestHitWithinRange)
{
    SightScene s;
    RayHit hit;
    // The direction has length 2; it need not be a unit vector.
    ASSERT_TRUE(s.world.raycast({0, 1.6f, 0}, {0, 0, 2}, 12, kAllLayers, hit));
    EXPECT_EQ(hit.body, s.arm);
    ASSERT_TRUE(s.world.raycast({0, 1.6f, 1}, {0, 0, 1}, 12, kAllLayers, hit));
    EXPECT_EQ(hit.body, s.wall);
    // The near face at z = 4.9 is 3.9 m from the start at z = 1, just beyond the range of 3.5.
    EXPECT_FALSE(s.world.raycast({0, 1.6f, 1}, {0, 0, 1}, 3.5f, kAllLayers, hit)) << "wall is 3.9 away";
    EXPECT_FALSE(s.world.raycast({0, 1.6f, 1}, {0, 0, 0}, 12, kAllLayers, hit)) << "no direction";
    // A range that is not a number gives no hit, like a zero direction.
    EXPECT_FALSE(s.world.raycast({0, 1.6f, 1}, {0, 0, 1}, std::nanf(""), kAllLayers, hit));

    // Disabled and ignored-by-layer bodies are not hit; a re-enabled one is.
    s.world.setEnabled(s.wall, false);
    ASSERT_TRUE(s.world.raycast({0, 1.6f, 1}, {0, 0, 1}, 12, 1u << 0 | 1u << 20, hit));
    EXPECT_EQ(hit.body, s.player);
    s.world.setEnabled(s.wall, true);
    ASSERT_TRUE(s.world.raycast({0, 1.6f, 1}, {0, 0, 1}, 12, 1u << 0 | 1u << 20, hit));
    EXPECT_EQ(hit.body, s.wall);
    // Layer 3 is not in the mask used next, so the change must take effect without a step in
    // between.
    s.world.setLayer(s.wall, 3);
    ASSERT_TRUE(s.world.raycast({0, 1.6f, 1}, {0, 0, 1}, 12, 1u << 0 | 1u << 20, hit));
    EXPECT_EQ(hit.body, s.player);
}

TEST(PhysicsWorldTest, TriggersCanBeLeftOutOfQueries)
{
    PhysicsWorld w;
    BodyDesc t = box({0, 0, 3}, {1, 1, 0.5f});
    t.isTrigger = true;
    BodyId trigger = add(w, t);
    BodyId wall = add(w, box({0, 0, 6}, {1, 1, 0.5f}));
    RayHit hit;
    // Triggers are hit unless the caller asks otherwise, so the nearer trigger wins here.
    ASSERT_TRUE(w.raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
    EXPECT_EQ(hit.body, trigger);
    ASSERT_TRUE(w.raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit, TriggerQuery::Ignore));
    EXPECT_EQ(hit.body, wall);
}

TEST(PhysicsWorldTest, OverlapSphereFindsTouchingBodiesOnTheMask)
{
    PhysicsWorld w;
    BodyId near = add(w, box({1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 2));
    BodyId far = add(w, box({5, 0, 0}, {0.5f, 0.5f, 0.5f}, 2));
    BodyId other = add(w, sphere({0, 1.2f, 0}, 0.5f, 7));
    std::vector<BodyId> found;
    // The near box starts at x = 1 and the sphere's surface at 1.2 - 0.5 = 0.7, both within 1.1;
    // the far box starts at 4.5.
    w.overlapSphere({0, 0, 0}, 1.1f, kAllLayers, found);
    std::sort(found.begin(), found.end());
    // Ids rise in the order of adding, so this list is already sorted like `found`.
    EXPECT_EQ(found, (std::vector<BodyId>{near, other}));
    w.overlapSphere({0, 0, 0}, 1.1f, 1u << 2, found);
    EXPECT_EQ(found, (std::vector<BodyId>{near}));
    // A radius of 0.4 falls short of the nearest surface at 0.7, and the earlier results must be
    // gone from `found`.
    w.overlapSphere({0, 0, 0}, 0.4f, kAllLayers, found);
    EXPECT_TRUE(found.empty());
    (void)far;
}

TEST(PhysicsWorldTest, TriggerEntryIsReportedOncePerEntry)
{
    PhysicsWorld w;
    BodyDesc t = box({0, 0, 0}, {1, 1, 1});
    t.isTrigger = true;
    BodyId trigger = add(w, t);
    BodyId ball = add(w, sphere({-5, 0, 0}, 0.25f));
    add(w, box({0, -1.5f, 0}, {3, 0.6f, 3}));  // static floor touching the static trigger: never reported

    int entries = 0;
    // Events are read right after the step that made them, and one naming another pair, such as
    // trigger and floor, fails at once.
    auto stepTo = [&](float x) {
        w.setPose(ball, {x, 0, 0}, glm::quat(1, 0, 0, 0));
        w.step(1.0f / 60.0f);
        for (const TriggerEvent& e : w.triggerEvents()) {
            EXPECT_EQ(e.trigger, trigger);
            EXPECT_EQ(e.other, ball);
            ++entries;
        }
    };
    // The ball's radius of 0.25 meets the trigger's side at x = -1.25, so the entry comes part of
    // the way through this loop. The steps of 0.25 are exact in floating point, so x = 0 is
    // reached.
    for (float x = -5; x <= 0; x += 0.25f)
        stepTo(x);  // enters and stays inside
    for (int i = 0; i < 30; ++i)
        stepTo(0);
    EXPECT_EQ(entries, 1);
    // One jump out is enough to end the stay, and leaving adds nothing to the count.
    stepTo(5);   // leaves
    stepTo(0.5f);  // comes back
    EXPECT_EQ(entries, 2);

    // Disabling the visitor and enabling it again inside counts as a new entry.
    w.setEnabled(ball, false);
    stepTo(0.5f);
    w.setEnabled(ball, true);
    stepTo(0.5f);
    EXPECT_EQ(entries, 3);
    // A visitor that ignores the trigger never enters it.
    w.setIgnoreCollision(ball, trigger, true);
    stepTo(5);
    stepTo(0);
    EXPECT_EQ(entries, 3);
}

// A capsule (radius 0.4, height 1.8) standing on a floor, with a wall along x at z = 2.
struct CharacterScene {
    PhysicsWorld world;
    BodyId body, wall, floor;
    CharacterParams params;
    CharacterScene()
    {
        floor = add(world, box({0, -0.5f, 0}, {50, 0.5f, 50}));
        wall = add(world, box({0, 1, 2}, {50, 1, 0.05f}));
        // The capsule's lowest point is at 0.91 - 0.9 = 0.01, so it starts 1 cm above the floor
        // and not inside it.
        body = add(world, capsule({0, 0.91f, 0}, 0.4f, 1.8f));
    }
};

TEST(PhysicsWorldTest, CharacterSlidesAlongAWallWithoutPassingThroughAtAnySpeed)
{
    // (displacement per move, moves): from walking pace up to 2 km/h-per-frame teleports.
    const std::pair<glm::vec3, int> cases[] = {
        {{0.05f, -0.01f, 0.08f}, 120},
        {{1.0f, -0.1f, 1.5f}, 10},
        {{4.0f, -0.2f, 30.0f}, 3},
        {{10.0f, 0.0f, 200.0f}, 1},
    };
    // A fresh scene for each speed, so one case cannot hand its position on to the next.
    for (const auto& [step, moves] : cases) {
        CharacterScene s;
        CharacterMoveResult r;
        for (int i = 0; i < moves; ++i)
            r = s.world.moveCharacter(s.body, step, s.params);
        // The wall's face is at 1.95; less the radius of 0.4 the centre should stop near 1.55, and
        // 2 cm are allowed. The check below wants it past 1.4, so the centre must end in a narrow
        // band.
        EXPECT_LT(r.position.z, 2.0f - 0.05f - 0.4f + 0.02f) << "went through the wall, step z " << step.z;
        EXPECT_GT(r.position.z, 1.4f) << "did not reach the wall";
        // Allows 15 percent of the sideways travel plus 5 cm. In the first case that is 0.05 * 120
        // = 6 m, give or take 0.95 m.
        EXPECT_NEAR(r.position.x, step.x * static_cast<float>(moves), 0.15f * std::fabs(step.x) * moves + 0.05f)
            << "did not slide along the wall";
        EXPECT_TRUE(r.flags & CollidedSides);
        EXPECT_NEAR(r.position.y, 0.9f, 0.05f) << "left the floor";
    }
}

TEST(PhysicsWorldTest, CharacterStepsOverLowLedgesOnlyAndLandsOnTheGround)
{
    struct Case {
        float ledge;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        PhysicsWorld w;
        add(w, box({0, -0.5f, 0}, {50, 0.5f, 50}));
        // Centre and half height are both half the ledge, so its bottom rests on the floor and its
        // top is at `ledge`.
        add(w, box({0, c.ledge * 0.5f, 5}, {5, c.ledge * 0.5f, 2}));
        BodyId body = add(w, capsule({0, 3, 0}, 0.4f, 1.8f));
        CharacterParams p;
        CharacterMoveResult r;
        // The drop comes from the displacement the caller passes: 60 moves of 0.2 m offer 12 m for
        // the 2.1 m down to the floor, so the capsule has settled before it walks.
        for (int i = 0; i < 60; ++i)
            r = w.moveCharacter(body, {0, -0.2f, 0}, p);
        ASSERT_TRUE(r.grounded);
        EXPECT_NEAR(r.position.y, 0.9f, 0.03f);
        // The small downward part presses the capsule to the ground, so it can be grounded after
        // the last move on either height.
        for (int i = 0; i < 55; ++i)  // toward z = 5.5, on top of the ledge (z 3..7)
            r = w.moveCharacter(body, {0, -0.1f, 0.1f}, p);
        if (c.climbs) {
            EXPECT_GT(r.position.z, 5.0f) << "ledge " << c.ledge;
            EXPECT_NEAR(r.position.y, 0.9f + c.ledge, 0.05f);
        } else {
            // The ledge's side is at z = 3, so a blocked capsule of radius 0.4 stops near 2.6.
            EXPECT_LT(r.position.z, 3.0f - 0.39f) << "ledge " << c.ledge;
            EXPECT_NEAR(r.position.y, 0.9f, 0.05f);
        }
        EXPECT_TRUE(r.grounded);
    }
}

TEST(PhysicsWorldTest, CharacterPassesThroughWhatItIgnores)
{
    CharacterScene s;
    s.world.setIgnoreCollision(s.body, s.wall, true);
    CharacterMoveResult r = s.world.moveCharacter(s.body, {0, -0.01f, 4}, s.params);
    EXPECT_NEAR(r.position.z, 4.0f, 1e-3f);
    s.world.setIgnoreCollision(s.body, s.wall, false);
    r = s.world.moveCharacter(s.body, {0, -0.01f, -4}, s.params);
    // Now the wall counts again, from behind: its back is at 2.05, so the centre stops near 2.45.
    // Unhindered, the move would have ended at z = 0.
    EXPECT_GT(r.position.z, 2.4f);
}

TEST(PhysicsWorldTest, ThrownBodyFallsAndRestsOnTheFloor)
{
    PhysicsWorld w;
    add(w, box({0, -0.5f, 0}, {20, 0.5f, 20}));
    BodyDesc g = sphere({0, 2, 0}, 0.1f, 0, BodyKind::Dynamic);
    g.mass = 0.5f;
    BodyId grenade = add(w, g);
    w.setVelocity(grenade, {3, 2, 0});
    // Five seconds of simulated time to fall, bounce or roll and settle.
    for (int i = 0; i < 300; ++i)
        w.step(1.0f / 60.0f);
    glm::vec3 p = w.position(grenade);
    // At rest the centre is one radius above the floor.
    EXPECT_NEAR(p.y, 0.1f, 0.02f);
    EXPECT_GT(p.x, 1.0f);
}

TEST(PhysicsWorldTest, ImpossibleShapesAreRefusedWithTheReason)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        BodyDesc desc;
        const char* fragment;
    };
    BodyDesc badMesh;
    badMesh.shape.type = ShapeType::Mesh;
    badMesh.shape.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow the indices 0 to 2, so 3 points past the end.
    badMesh.shape.indices = {0, 1, 3};
    BodyDesc movingMesh = badMesh;
    // The index is mended in the copy, so the kinematic kind is the one thing left to refuse.
    movingMesh.shape.indices = {0, 1, 2};
    movingMesh.kind = BodyKind::Kinematic;
    BodyDesc noMass = sphere({0, 0, 0}, 1, 0, BodyKind::Dynamic);
    noMass.mass = 0;
    // The fragments are matched inside the reason, so rewording a message in PhysicsWorld can
    // break a row. Layer 32 is the first that has no bit in a 32-bit mask.
    const Case cases[] = {
        {box({0, 0, 0}, {-1, 1, 1}), "box size"},
        {box({0, 0, 0}, {1, nan, 1}), "box size"},
        {sphere({0, 0, 0}, -0.5f), "sphere radius"},
        {sphere({0, 0, 0}, inf), "sphere radius"},
        {capsule({0, 0, 0}, 0.5f, nan), "capsule"},
        {box({0, 0, 0}, {1, 1, 1}, 32), "layer 32"},
        {box({nan, 0, 0}, {1, 1, 1}), "not a number"},
        {badMesh, "index 3"},
        {movingMesh, "static"},
        {noMass, "mass"},
    };
    PhysicsWorld w;
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(w.addBody(c.desc, why), kNoBody);
        EXPECT_NE(why.find(c.fragment), std::string::npos) << why;
    }
    // A refused body must leave nothing behind in the world.
    EXPECT_EQ(w.bodyCount(), 0u);
}

} // namespace
} // namespace gw

#include <btBulletCollisionCommon.h>

#include <random>

namespace gw {
namespace {

// The world solves rays against primitives itself; Bullet's own ray test is the reference.
TEST(PhysicsWorldTest, RayDistancesAgreeWithBulletsRayTestOnTurnedPrimitives)
{
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld reference(&dispatcher, &broadphase, &config);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    PhysicsWorld w;
    // Turned about a slanted axis, so no face of the box lines up with a world axis and the
    // rotation has to be handled properly.
    const glm::quat turned = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 0.5f)));
    BodyDesc descs[3] = {box({0, 0, 0}, {1, 0.5f, 2}), sphere({4, 1, 0}, 0.8f), capsule({-4, 0, 1}, 0.5f, 3)};
    for (BodyDesc& d : descs) {
        d.rotation = turned;
        add(w, d);
        // Bullet takes half extents as they are, but its capsule height counts only the straight
        // part: 3 - 2 * 0.5 = 2 for the capsule here.
        std::unique_ptr<btCollisionShape> s;
        if (d.shape.type == ShapeType::Box)
            s = std::make_unique<btBoxShape>(btVector3(d.shape.halfExtents.x, d.shape.halfExtents.y, d.shape.halfExtents.z));
        else if (d.shape.type == ShapeType::Sphere)
            s = std::make_unique<btSphereShape>(d.shape.radius);
        else
            s = std::make_unique<btCapsuleShape>(d.shape.radius, d.shape.height - 2 * d.shape.radius);
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s.get());
        // btQuaternion takes w last, whereas the glm::quat constructor used in these tests takes
        // it first.
        o->setWorldTransform(btTransform(btQuaternion(turned.x, turned.y, turned.z, turned.w),
                                         btVector3(d.position.x, d.position.y, d.position.z)));
        reference.addCollisionObject(o.get());
        shapes.push_back(std::move(s));
        objects.push_back(std::move(o));
    }

    // Ids count up from 1 in the order of adding, so id 1 is descs[0]. A change in how the world
    // numbers bodies breaks this mapping.
    auto bodyIndex = [](BodyId id) { return static_cast<int>(id) - 1; };
    // Bullet reports a pointer; its place in `objects` matches the place in `descs`, which makes
    // the two worlds comparable.
    auto objectIndex = [&](const btCollisionObject* o) {
        for (std::size_t k = 0; k < objects.size(); ++k)
            if (objects[k].get() == o)
                return static_cast<int>(k);
        return -1;
    };
    // A fixed seed, so a failing ray number can be run again.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1, 1);
    int hitsSeen = 0, disagreements = 0;
    for (int i = 0; i < 2000; ++i) {
        glm::vec3 from(u(rng) * 10, u(rng) * 10, u(rng) * 10);
        // Targets lie in the region where the shapes stand while starts spread over a larger cube,
        // so a good share of the rays hit something.
        glm::vec3 target(u(rng) * 5, u(rng) * 2, u(rng) * 3);
        glm::vec3 dir = glm::normalize(target - from);
        RayHit hit;
        const bool ours = w.raycast(from, dir, 30, kAllLayers, hit);
        btVector3 bf(from.x, from.y, from.z), bt = bf + btVector3(dir.x, dir.y, dir.z) * 30;
        btCollisionWorld::ClosestRayResultCallback cb(bf, bt);
        reference.rayTest(bf, bt, cb);
        if (ours != cb.hasHit()) {
            ++disagreements;  // grazing rays may fall either way
            continue;
        }
        if (!ours)
            continue;
        // Counts rays that hit in both worlds, even when the shapes differ. Bullet's hit fraction
        // times the 30 m range gives metres: 0.4 stands for 12 m.
        ++hitsSeen;
        // Bullet rounds box edges by its 4 cm margin; away from the edges both agree closely.
        const float reference = cb.m_closestHitFraction * 30;
        if (bodyIndex(hit.body) != objectIndex(cb.m_collisionObject)) {
            ++disagreements;  // a ray grazing one shape may hit the one behind it instead
            continue;
        }
        EXPECT_NEAR(hit.distance, reference, 0.05f) << "ray " << i;
        const glm::vec3 refNormal(cb.m_hitNormalWorld.x(), cb.m_hitNormalWorld.y(), cb.m_hitNormalWorld.z());
        // Index 0 is the box. In its own frame a face normal has one component of 1 or -1 and two
        // of 0, so the largest absolute value must be 1.
        if (bodyIndex(hit.body) == 0) {
            // A box face normal is one of the box's own axes, even where Bullet rounds the edge.
            const glm::vec3 local = glm::inverse(turned) * hit.normal;
            EXPECT_NEAR(std::max({std::fabs(local.x), std::fabs(local.y), std::fabs(local.z)}), 1.0f, 1e-4f) << "ray " << i;
        } else {
            // A dot product of 0.99 allows the normals to differ by about 8 degrees.
            EXPECT_GT(glm::dot(hit.normal, refNormal), 0.99f) << "ray " << i;
        }
    }
    // Guards against an empty success: if hardly a ray hit, the comparisons above would have
    // proved little.
    EXPECT_GT(hitsSeen, 500);
    // Fewer than 10 of 2000 rays, or half a percent, may fall differently.
    EXPECT_LT(disagreements, 10);
}

} // namespace
} // namespace gw
