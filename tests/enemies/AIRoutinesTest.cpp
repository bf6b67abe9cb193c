/*
 * Runs NPC controllers through whole behaviours over simulated time: patrol, watch, hunt, attack,
 * search, and a companion that takes commands. A test first describes routes and NPCs, then calls
 * load, and after that reaches for the live controllers and steps the engine by frames or seconds.
 * Results are read from the controllers' fields, from the test world's tallies of shots and target
 * searches, from the number of routines running, and from log lines, for which some tests switch
 * the log to debug level for a while.
 */
#include "NpcScene.h"

#include "engine/audio/AudioService.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/RoutineRunner.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw::test {
namespace {

using nlohmann::json;

class RoutinesTest : public NpcScene {
protected:
    // Angle in degrees between the NPC's facing and the flat direction to `point`.
    float facingError(const std::string& name, glm::vec3 point) {
        GameObject* g = object(name);
        glm::vec3 to = point - g->transform().position();
        // Dropping the height keeps a point above or below from adding to the angle. The point
        // must not lie straight above or below the NPC, since a zero vector cannot be normalized.
        to.y = 0.f;
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN; the clamp prevents that.
        return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), g->transform().forward()), -1.f, 1.f)));
    }
    // Points the soldier at the player, as the registry would.
    void targetPlayer(AI& s) {
        s.target = &player();
        s.targetEyeHeight = 0.45f;
    }
};

TEST_F(RoutinesTest, RoutesRunBackAndForth) {
    struct Case { std::vector<glm::vec3> points; std::vector<int> walk; };
    const Case cases[] = {
        {{{0, 0, 0}, {4, 0, 0}}, {0, 1, 0, 1, 0, 1}},
        {{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {0, 1, 2, 1, 0, 1, 2, 1}},
    };
    addRoute("Two", {{0, 0, 0}, {4, 0, 0}});
    addRoute("Three", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    addNpc("Soldier", {0, 0, -5}, {{"standWatch", true}});
    load();
    AI& s = ai("Soldier");
    const char* groups[] = {"Two", "Three"};
    for (int k = 0; k < 2; ++k) {
        s.waypointGroup = object(groups[k]);
        // One soldier walks both routes, and the first may leave it counting backwards, so the
        // direction is reset before the second.
        s.countBackwards = false;
        // The list starts with waypoint 0, and each result is passed back in as the current one.
        // On three points the walk goes 1, 2, then back through 1 to 0, so an end point is not
        // visited twice in a row.
        std::vector<int> walked{0};
        int at = 0;
        while (walked.size() < cases[k].walk.size()) walked.push_back(at = s.PickNextWaypoint(at, at));
        EXPECT_EQ(walked, cases[k].walk) << groups[k];
    }
}

TEST_F(RoutinesTest, PatrolVisitsWaypointsInRouteOrder) {
    addRoute("Route", {{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    addNpc("Soldier", {-4, 0, -6}, {{"waypointGroup", "@/Route"}, {"walkSpeed", 4}, {"factionNum", 2}});
    load();
    AI& s = ai("Soldier");
    std::vector<int> heading{s.curWayPoint};
    // Waits for six headings, or at most 2400 frames, which is 40 seconds at 60 frames a second.
    // Only changes of waypoint are recorded, so the walking time between them does not matter.
    for (int i = 0; i < 60 * 40 && heading.size() < 6; ++i) {
        engine.frame();
        if (s.curWayPoint != heading.back()) heading.push_back(s.curWayPoint);
    }
    EXPECT_EQ(heading, (std::vector<int>{0, 1, 2, 1, 0, 1}));
}

TEST_F(RoutinesTest, PatrolEndsAsAWatchPostWhereTheRouteSaysSo) {
    struct Case { const char* name; std::vector<glm::vec3> route; bool once; glm::vec3 post; };
    addRoute("One", {{6, 0, 0}});
    addRoute("Line", {{-6, 0, -6}, {-6, 0, -2}, {-10, 0, -2}});
    addNpc("Single", {6, 0, -3}, {{"waypointGroup", "@/One"}, {"walkSpeed", 4}, {"factionNum", 2}});
    addNpc("Once", {-6, 0, -8}, {{"waypointGroup", "@/Line"}, {"walkSpeed", 4}, {"patrolOnce", true}, {"factionNum", 2}});
    load();
    auto watching = [&](const char* n) {
        return engine.routines().countFor(ai(n)) > 0 && ai(n).startPosition != glm::vec3(-99);
    };
    (void)watching;
    engine.runSeconds(15.0);
    // startPosition is the post an NPC watches from. It has moved from the place where the NPC was
    // put to the end of its route: the single waypoint for one, the third point of the patrolOnce
    // route for the other.
    EXPECT_EQ(ai("Single").startPosition, glm::vec3(6, 0, 0));
    EXPECT_EQ(ai("Once").startPosition, glm::vec3(-10, 0, -2));
    // The stored post is compared exactly, but the body only has to stop near it, hence the
    // tolerance.
    EXPECT_LT(glm::distance(object("Once")->transform().position(), glm::vec3(-10, 0, -2)), 2.5f);
    EXPECT_EQ(ai("Once").curWayPoint, 2);  // never turned back
}

TEST_F(RoutinesTest, MissingWaypointsFallBackToStandWatch) {
    addRoute("Route", {{-4, 0, 0}, {4, 0, 0}});
    // The route has two points, so a first waypoint of 3 lies past its end. The NPC then has no
    // current waypoint, shown by -1, and its post is the place where it was put.
    addNpc("Beyond", {0, 0, -4}, {{"waypointGroup", "@/Route"}, {"firstWaypoint", 3}, {"factionNum", 2}});
    addNpc("Broken", {0, 0, -6}, {{"waypointGroup", "@/Route"}, {"factionNum", 2}});
    load();
    EXPECT_EQ(ai("Beyond").curWayPoint, -1);
    EXPECT_EQ(ai("Beyond").startPosition, glm::vec3(0, 0, -4));
    EXPECT_EQ(ai("Broken").curWayPoint, 0);
    // The route disappears while Broken is patrolling it, so the routine has to cope with
    // waypoints that are gone in the middle of a walk.
    Destroy(object("Route"));
    engine.runSeconds(1.0);
    // Standing watch: it heads back to its post, the first waypoint.
    Log::setLevel(LogLevel::Debug);
    engine.runSeconds(8.0);
    Log::setLevel(LogLevel::Info);
    EXPECT_GT(engine.log().count("idle   2"), 0u);
}

TEST_F(RoutinesTest, HurtWidensTheRangeForSixSeconds) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    AI& s = ai("Soldier");
    engine.runSeconds(0.5);
    // The three checks fall 0.4, 5.4 and 6.4 seconds after this moment. The first two lie inside
    // the six seconds and see the range at 180, six times the usual 30; the last lies outside and
    // sees 30 again.
    s.attackedTime = now();
    engine.runSeconds(0.4);
    EXPECT_FLOAT_EQ(s.attackRangeAmt, 180.f);
    engine.runSeconds(5.0);
    EXPECT_FLOAT_EQ(s.attackRangeAmt, 180.f);
    engine.runSeconds(1.0);
    EXPECT_FLOAT_EQ(s.attackRangeAmt, 30.f);
}

TEST_F(RoutinesTest, HunterChasesWithItsSightRangeUnchanged) {
    // The low speed keeps the hunter far away during the first part: in two seconds at 0.5 it
    // covers at most 1 m of the 40 to the player.
    addNpc("Hunter", {0, 0, -30}, {{"huntPlayer", true}, {"runSpeed", 0.5}});
    load();
    AI& h = ai("Hunter");
    // The faction was not given above, so it comes with huntPlayer. attackRange is raised to 2048,
    // but attackRangeAmt, the range that sight goes by, stays at 30. The hunter thus walks towards
    // a player it cannot see yet.
    EXPECT_EQ(h.factionNum, 2);
    EXPECT_FLOAT_EQ(h.attackRange, 2048.f);
    EXPECT_FLOAT_EQ(h.attackRangeAmt, 30.f);
    EXPECT_EQ(h.target.get(), &player());
    engine.runSeconds(2.0);
    EXPECT_FALSE(h.targetVisible) << "the player is 40 m away, beyond the range in force";
    EXPECT_TRUE(h.sightBlocked);
    EXPECT_FLOAT_EQ(h.attackRangeAmt, 30.f);
    EXPECT_GT(glm::distance(h.agent() ? object("Hunter")->GetComponent<NavMeshAgent>()->destination() : glm::vec3(0),
                            glm::vec3(0)), 0.f);
    // At 6 the hunter can cover up to 48 m in eight seconds, enough to bring it from about 40 m to
    // within 15.
    h.runSpeed = 6.f;
    engine.runSeconds(8.0);
    EXPECT_LT(glm::distance(object("Hunter")->transform().position(), player().transform().position()), 15.f);
    EXPECT_GT(world.fired["Hunter"], 0) << "it closes in and attacks";
}

TEST_F(RoutinesTest, AttacksOnlyWhenFacingWithinShootAngle) {
    // Facing +x; the player lies exactly along +z, so the turn must work on an axis too.
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}}, 90.f);
    load();
    AI& s = ai("Soldier");
    targetPlayer(s);
    bool turnedFirst = false;
    // A negative value stands for no attack so far, as an angle from acos cannot be below zero.
    float errorAtShot = -1.f;
    for (int i = 0; i < 60 * 4 && errorAtShot < 0.f; ++i) {
        engine.frame();
        if (s.turning) turnedFirst = true;
        // attackTime moves ahead of the clock when an attack begins, so the angle is taken in that
        // very frame and not after the soldier has turned further.
        if (s.attackTime > now()) errorAtShot = facingError("Soldier", player().transform().position());
    }
    ASSERT_GE(errorAtShot, 0.f) << "never attacked";
    EXPECT_TRUE(turnedFirst);
    EXPECT_LT(errorAtShot, 3.f);
    EXPECT_NEAR(s.attackTime, now() + 2.f, 0.02f);
    // The attack begins before the shot is counted, so a little more time must pass before the
    // tally reads 1.
    engine.runSeconds(0.4);
    EXPECT_EQ(world.fired["Soldier"], 1);
}

TEST_F(RoutinesTest, ShootIsIgnoredDuringAttackAndOnADeadBody) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    addNpc("Corpse", {5, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    engine.runSeconds(0.2);
    AI& s = ai("Soldier");
    s.Shoot();
    EXPECT_EQ(anim("Soldier"), "Attack");
    // attackTime is set two seconds ahead when an attack begins. Keeping the value shows that the
    // second call did not push it further.
    const float lock = s.attackTime;
    EXPECT_NEAR(lock, now() + 2.f, 1e-4f);
    engine.runSeconds(0.1);
    s.Shoot();  // still in "Attack": nothing
    EXPECT_FLOAT_EQ(s.attackTime, lock);
    engine.runSeconds(0.5);
    EXPECT_EQ(world.fired["Soldier"], 1);

    ai("Corpse").Shoot();
    // The new name is given after Shoot but before the shot is due, so the name at the moment of
    // firing is what stops it. Shots are tallied by name, so both names are checked.
    object("Corpse")->setName("Deadbody");
    engine.runSeconds(0.5);
    EXPECT_EQ(world.fired["Deadbody"], 0);
    EXPECT_EQ(world.fired["Corpse"], 0);
}

TEST_F(RoutinesTest, SearchGivesUpSixSecondsAfterLastSight) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    AI& s = ai("Soldier");
    targetPlayer(s);
    // The last sight is worked out from timeout below, which makes sense only once the player is
    // visible and timeout lies ahead of the clock.
    ASSERT_TRUE(runUntil([&] { return s.targetVisible && engine.routines().countFor(s) > 0 && s.timeout > now(); }, 3.f));
    // Sight lost from here on: a wall of hits in the way.
    addWall({0, 1, 5}, {6, 2, 0.3f});
    GameObject* blocker = engine.scenes().createObject("Blocker");
    // The blocker is the only hit reported, so the sight query does not reach the player whatever
    // stands in the scene.
    world.hitsOverride = [blocker] { return std::vector<NpcRayHit>{{blocker, 2.f}}; };
    // timeout is kept six seconds past the last sight, so taking 6 off gives the moment of that
    // sight. The checks at 5.5 and 6.4 seconds then fall on either side of the limit.
    const float lastSeen = s.timeout - 6.f;
    ASSERT_TRUE(runUntil([&] { return !s.targetVisible; }, 1.f));
    runUntil([&] { return now() > lastSeen + 5.5f; }, 7.f);
    EXPECT_TRUE(s.target) << "still searching";
    runUntil([&] { return now() > lastSeen + 6.4f; }, 2.f);
    EXPECT_FALSE(s.target) << "gave up";
    EXPECT_FALSE(s.heardPlayer);
}

TEST_F(RoutinesTest, SetSpeedPicksStatesByVariant) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    engine.runSeconds(0.5);
    AI& s = ai("Soldier");
    Animator& a = *object("Soldier")->GetComponent<Animator>();
    struct Case { bool mecanim; const char* before; bool attackingBefore; const char* after; };
    const Case cases[] = {
        {false, "Walk", true, "Walk"},     // never Idle: only the parameter is cleared
        {false, "Attack", true, "Attack"}, // in Attack: the parameter stays
        {true, "Walk", true, "Idle"},
    };
    for (const Case& c : cases) {
        s.useMecanim = c.mecanim;
        // State and parameter are both set again for each row, so a row does not depend on what
        // the one before left behind.
        a.Play(c.before);
        a.SetBool("Attacking", c.attackingBefore);
        s.SetSpeed(0.f);
        EXPECT_EQ(anim("Soldier"), c.after) << c.mecanim << " " << c.before;
        EXPECT_FLOAT_EQ(s.stepInterval, -1.f);
        // Without useMecanim, stopping clears the parameter unless the soldier is in Attack. The
        // expected value is therefore true for the Attack row and false for the Walk row.
        if (!c.mecanim) {
            EXPECT_EQ(a.GetBool("Attacking"), std::string(c.before) == "Attack");
        }
    }
}

TEST_F(RoutinesTest, InitializeAnimGivesOneShortWaitOnly) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    AI& s = ai("Soldier");
    // Both flags are cleared so that the calls below begin with an animator not yet set up,
    // whatever loading has done already.
    s.animInit = s.animInitialized = false;
    std::vector<bool> seen;
    // The first call raises animInit, the second lowers it, and the third must not raise it again,
    // or the NPC would keep waiting.
    for (int i = 0; i < 3; ++i) {
        s.InitializeAnim();
        seen.push_back(s.animInit);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(s.animInitialized);
}

TEST_F(RoutinesTest, SpawningAgainReplacesTheBehaviour) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    AI& s = ai("Soldier");
    const std::size_t routines = engine.routines().countFor(s);
    EXPECT_EQ(routines, 2u);  // footsteps and watch
    s.spawned = true;
    // Two calls in a row make leftovers visible: if a call did not stop the old routines, the
    // count would climb above the 2 found after loading.
    s.SpawnNPC();
    s.SpawnNPC();
    EXPECT_EQ(engine.routines().countFor(s), routines);
}

TEST_F(RoutinesTest, NpcsSpawnedTogetherSpreadTheirIterations) {
    for (int i = 0; i < 18; ++i)
        addNpc("Guard" + std::to_string(i), {static_cast<float>(i) * 2.f - 18.f, 0, -10}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    int busiest = 0;
    // Searches made while loading are left out by taking the tally here.
    const int before = world.targetSearches;
    for (int f = 0; f < 180; ++f) {
        const int was = world.targetSearches;
        engine.frame();
        busiest = std::max(busiest, world.targetSearches - was);
    }
    // Eighteen guards looking every 0.3 s make 60 searches a second, about one a frame at 60
    // frames a second. If they kept step with each other, one frame would carry all 18.
    EXPECT_LE(busiest, 2);
    // Each still looks every 0.3 s: 10 times in 3 s.
    EXPECT_NEAR(world.targetSearches - before, 18 * 10, 18);
}

TEST_F(RoutinesTest, SwitchedOffControllerStopsActing) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    load();
    AI& s = ai("Soldier");
    targetPlayer(s);
    engine.runSeconds(0.5);
    s.setEnabled(false);  // as the damage component does at death
    // The count is read before another frame runs, so switching the controller off has to end its
    // routines at once.
    EXPECT_EQ(engine.routines().countFor(s), 0u);
    const glm::vec3 at = object("Soldier")->transform().position();
    engine.runSeconds(4.0);
    EXPECT_EQ(world.fired["Soldier"], 0);
    EXPECT_LT(glm::distance(object("Soldier")->transform().position(), at), 0.5f);
}

TEST_F(RoutinesTest, PatrolFollowerAndOrderedPostSayWhyTheyStand) {
    addRoute("Route", {{-10, 0, 0}, {-10, 0, 8}});
    addNpc("Follower", {0, 0, 8.5f}, {{"waypointGroup", "@/Route"}, {"followPlayer", true}});
    addNpc("Ordered", {5, 0, 0}, {{"waypointGroup", "@/Route"}});
    load();
    // The ordered post is 1 m from where the NPC stands, close enough that it stays put and logs
    // its reason.
    ai("Ordered").GoToPosition({5, 0, 1}, true);
    Log::setLevel(LogLevel::Debug);
    engine.runSeconds(1.0);
    Log::setLevel(LogLevel::Info);
    EXPECT_GT(engine.log().count(" idle   4"), 0u);
    // One line in a whole second shows that the reason is not written again while the NPC goes on
    // standing.
    EXPECT_EQ(engine.log().count("idle   3"), 1u);
    EXPECT_FLOAT_EQ(ai("Follower").speedAmt, 0.f);
}

class CompanionTest : public RoutinesTest {
protected:
    // The companion is only described here. Each test calls load itself.
    void SetUp() override {
        addNpc("Buddy", {0, 0, 6}, {{"standWatch", true}, {"followOnUse", true}, {"jokeFx", "joke"},
                                   {"followFx1", "follow"}, {"stayFx1", "stay"}},
               0.f, "npc_companion");
    }
    int started(const char* clip) { return engine.service<AudioService>().timesStarted(clip); }
};

TEST_F(CompanionTest, JokeAfterMoreThanThirtyThreeRapidPresses) {
    load();
    engine.runSeconds(3.0);
    AI& b = ai("Buddy");
    // Presses 0.2 s apart count as rapid. Thirty-three of them bring the count to 33 in silence;
    // the next one plays the joke and sets the count back to 0.
    for (int i = 0; i < 33; ++i) {
        b.CommandNPC();
        engine.runSeconds(0.2);
    }
    EXPECT_EQ(started("joke"), 0);
    EXPECT_EQ(b.jokeCount, 33);
    b.CommandNPC();
    EXPECT_EQ(started("joke"), 1);
    EXPECT_EQ(b.jokeCount, 0);

    // This press follows the joke at once and makes the count 1, and the one 0.2 s later makes it
    // 2.
    b.CommandNPC();
    engine.runSeconds(0.2);
    b.CommandNPC();
    EXPECT_EQ(b.jokeCount, 2);
    engine.runSeconds(0.6);  // a slow press starts the count again
    b.CommandNPC();
    EXPECT_EQ(b.jokeCount, 0);
}

TEST_F(CompanionTest, CommandTogglesFollowingAndSpeaks) {
    load();
    engine.runSeconds(3.0);
    AI& b = ai("Buddy");
    engine.random().queueFloat(0.9f);  // turn: none; line: first clip (> 0.5)
    b.CommandNPC();
    EXPECT_TRUE(b.followPlayer);
    b.CommandNPC();  // within 0.5 s: ignored
    EXPECT_TRUE(b.followPlayer);
    // The wait gives Buddy time to reach the player, and it also outlasts the 0.5 s in which a
    // second press is ignored.
    engine.runSeconds(4.0);
    EXPECT_LT(glm::distance(object("Buddy")->transform().position(), player().transform().position()), 3.5f);
    engine.random().queueFloat(0.9f);
    b.CommandNPC();
    EXPECT_FALSE(b.followPlayer);
    // An order to stay makes the spot where Buddy stands its new post.
    EXPECT_EQ(b.startPosition, object("Buddy")->transform().position());
    EXPECT_GE(started("follow") + started("stay"), 1);
}

TEST_F(CompanionTest, FollowerStandsNearThePlayerAndSaysSo) {
    load();
    engine.runSeconds(3.0);
    AI& b = ai("Buddy");
    b.followPlayer = true;
    // The player is put 1.5 m from Buddy, so following asks for no movement.
    player().transform().setPosition({0, 0.9f, 7.5f});
    Log::setLevel(LogLevel::Debug);
    engine.runSeconds(1.0);
    Log::setLevel(LogLevel::Info);
    EXPECT_GT(engine.log().count("idle   2"), 0u) << "watching and close: stands";
    EXPECT_FLOAT_EQ(b.speedAmt, 0.f);
}

TEST_F(CompanionTest, OrderedToAPostItRunsThere) {
    load();
    engine.runSeconds(3.0);
    AI& b = ai("Buddy");
    // The flag is cleared first, so that finding it set below is the work of GoToPosition.
    b.cancelRotate = false;
    b.GoToPosition({-8, 0, 6}, true);
    EXPECT_TRUE(b.cancelRotate);
    EXPECT_TRUE(b.orderedMove);
    engine.runSeconds(0.4);
    EXPECT_FLOAT_EQ(b.speedAmt, b.runSpeed);
    engine.runSeconds(4.0);
    EXPECT_LT(glm::distance(object("Buddy")->transform().position(), glm::vec3(-8, 0, 6)), 2.5f);
}

} // namespace
} // namespace gw::test
