/*
 * Drives a `TimeBomb` through a started mission and checks its clock, its dashes and what a defuse
 * does to the mission. A test sets up the mission, puts a bomb in or out of the camera's view,
 * runs frames or seconds, then reads the bomb's fields and the shared `PlayerPref` and `gp()`
 * state. The timings rest on one rate: `defusetime` counts down from 6 at 2 a second, so an
 * unbroken look needs 3 s and the tests wait 3.1. The mission is started before the bomb is added,
 * because the clock's minutes and the task count come from it.
 */
#include "mission/objectives/TimeBomb.h"

#include "ObjectiveFixture.h"

#include "engine/graphics/TextMesh.h"
#include "kits/minimap/MinimapItem.h"

namespace gw::test {
namespace {

class TimeBombTest : public ObjectiveTest {
protected:
    // A bomb whose tagged collider sits on a child, with its texts, sparks and icon.
    TimeBomb& addBomb(const std::string& name, glm::vec3 at)
    {
        // Child names are built from the prefix, so two bombs in one scene can be told apart by
        // path, as in `/BombA/BombASparks`.
        GameObject* root = make(name, at);
        GameObject* body = box(name + "Body", at, {0.6f, 0.6f, 0.6f}, root);
        body->setTag("timeBomb");
        auto* bomb = root->AddComponent<TimeBomb>();
        // The fields are filled after `AddComponent` returns but before the next frame is run, so
        // the bomb's first frame already finds them.
        bomb->TxtTimeBump = make(name + "Clock", at, root)->AddComponent<TextMesh>();
        bomb->Bar = make(name + "Bar", at, root)->AddComponent<TextMesh>();
        GameObject* sparks = make(name + "Sparks", at, root);
        // Sparks and label start hidden, so a later `shown` proves that something switched them
        // on.
        sparks->SetActive(false);
        bomb->SparkEffect = sparks;
        GameObject* label = make(name + "Defused", at, root);
        label->SetActive(false);
        bomb->TxtDiffuse = label;
        bomb->MMIcon = make(name + "Icon", at, root)->AddComponent<MinimapItem>();
        return *bomb;
    }
    // A timed mission needing `tasks` extra tasks, its kill target reached or not.
    void timedMission(int tasks, bool killsDone)
    {
        startMission();
        GP_MissionInfo info;
        info.TotalExtraItemTime = 3;
        info.IsExtraItemPick = true;
        info.TotalExtraItemPick = tasks;
        gp().applyMissionInfo(info);
        // The kills come after the extra tasks are applied. With the kill target reached, the
        // outcome hangs on the tasks alone: at 1 of 2 it is still `None`.
        if (killsDone) kill(PlayerPref::TotalEnemy);
        ownWeaponCamera();
    }
    static std::string bar(TimeBomb& b) { return b.Bar->text; }
    static std::string clock(TimeBomb& b) { return b.TxtTimeBump->text; }
};

TEST(TimeBombText, CountdownRoundsTheTotalThenSplits)
{
    struct Case { float seconds; const char* shown; };
    // The total is rounded to the nearest second before it is split, so 59.5 becomes 60 and shows
    // 01:00, not 00:60. Negative and NaN times show 00:00, and the minutes may grow to three
    // digits.
    const Case cases[] = {
        {180.f, "03:00"}, {179.6f, "03:00"}, {179.4f, "02:59"}, {59.5f, "01:00"}, {9.2f, "00:09"},
        {0.4f, "00:00"}, {0.f, "00:00"}, {-12.f, "00:00"}, {std::nanf(""), "00:00"}, {6000.f, "100:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeBomb::formatCountdown(c.seconds), c.shown) << c.seconds;

    struct Dash { float t; bool shown; const char* dashes; };
    // The number of dashes is the whole part of the time: 5.99 gives five, and 0.5 gives an empty
    // bar that still counts as shown. At 7 or below 0 the call returns false, and the text is then
    // not checked.
    const Dash dashes[] = {{6.f, true, "------"}, {5.99f, true, "-----"}, {1.f, true, "-"}, {0.5f, true, ""},
                           {6.9f, true, "------"}, {7.f, false, ""}, {-0.1f, false, ""}};
    for (const Dash& d : dashes) {
        std::string out = "unchanged";
        EXPECT_EQ(TimeBomb::dashesFor(d.t, out), d.shown) << d.t;
        if (d.shown) {
            EXPECT_EQ(out, d.dashes) << d.t;
        }
    }
}

TEST_F(TimeBombTest, ClockStartsFromTheMissionMinutes)
{
    timedMission(1, false);
    TimeBomb& b = addBomb("Bomb", {20.f, 50.f, 0.f});  // out of sight
    frames(1);
    // The first frame still has the starting value of 5; within the next 0.1 s the mission's 3
    // minutes replace it as 3 x 60 = 180.
    EXPECT_FLOAT_EQ(b.RemainingTime, 5.f);
    seconds(0.1);
    EXPECT_FLOAT_EQ(b.RemainingTime, 180.f);
    seconds(1.0);
    EXPECT_EQ(clock(b), "02:59");
    EXPECT_FLOAT_EQ(b.minutes, 2.f);
    EXPECT_FLOAT_EQ(b.seconds, 59.f);
}

TEST_F(TimeBombTest, LookingAwayPausesAndLookingBackResumesWhereItStopped)
{
    timedMission(2, false);
    // The pause needs something solid to look at: turning to empty space changes nothing, as the
    // -90 degree step further down checks.
    box("Wall", kEye + glm::vec3(3.f, 0.f, 0.f), {0.5f, 3.f, 3.f});
    TimeBomb& b = addBomb("Bomb", kEye + glm::vec3(0.f, 0.f, 4.f));
    // The loop ends on the frame in which defusing starts, so the bar can still be read at its
    // full six dashes.
    for (int i = 0; i < 3 && !b.IsStartDufusingBomp; ++i) frames(1);
    ASSERT_TRUE(b.IsStartDufusingBomp);
    EXPECT_EQ(bar(b), "------") << "defusing starts at six dashes";
    // 0.05 s at 2 a second takes 6 down to about 5.9, whose whole part is five.
    seconds(0.05);
    EXPECT_EQ(bar(b), "-----") << "and counts down";

    seconds(0.1);
    look(90.f);  // at the wall
    frames(2);
    EXPECT_FALSE(b.IsStartDufusingBomp);
    const float stoppedAt = b.defusetime;
    EXPECT_GT(stoppedAt, 3.f);
    EXPECT_LT(stoppedAt, 5.5f);
    const std::string stoppedBar = bar(b);
    seconds(1.0);
    EXPECT_FLOAT_EQ(b.defusetime, stoppedAt);
    EXPECT_EQ(bar(b), stoppedBar);

    look(-90.f);  // at nothing: no change either way
    frames(5);
    EXPECT_FALSE(b.IsStartDufusingBomp);

    look(0.f);
    frames(1);
    EXPECT_TRUE(b.IsStartDufusingBomp);
    // Half of `stoppedAt` is the time left in seconds. From 5.6 that is 2.8, so 2.7 s is too short
    // and 2.9 s is enough, while a restart from 6 would need 3 s and fail the last check.
    seconds(stoppedAt * 0.5 - 0.1);
    EXPECT_FALSE(b.IsDifuseBump) << "resuming from " << stoppedAt << " takes half that in seconds";
    seconds(0.2);
    EXPECT_TRUE(b.IsDifuseBump);
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 1);
    EXPECT_EQ(banner(), "Diffuse Bomb  1/2");
}

TEST_F(TimeBombTest, ResumeFromFourTakesTwoSeconds)
{
    timedMission(1, false);
    TimeBomb& b = addBomb("Bomb", kEye + glm::vec3(0.f, 0.f, 4.f));
    b.defusetime = 4.f;  // where an earlier look stopped
    frames(1);
    ASSERT_TRUE(b.IsStartDufusingBomp);
    // 1.9 s uses 3.8 of the 4; the further 0.15 s brings it to 4.1 and finishes the defuse.
    seconds(1.9);
    EXPECT_FALSE(b.IsDifuseBump);
    seconds(0.15);
    EXPECT_TRUE(b.IsDifuseBump);
    // A defused bomb rests at 1, not 0, so `IsDifuseBump` tells whether it is done and the time
    // does not.
    EXPECT_FLOAT_EQ(b.defusetime, 1.f);
}

TEST_F(TimeBombTest, FarBombIsNotDefused)
{
    timedMission(1, false);
    // The collider reaches into the ray's 5 m, but the bomb's centre is 6.2 m away.
    GameObject* root = make("Bomb", kEye + glm::vec3(0.f, 0.f, 6.2f));
    // The near face lies at 6.2 - 1.5 = 4.7 m, so the ray can meet the tagged box and the distance
    // to the centre has to refuse it.
    box("BombBody", kEye + glm::vec3(0.f, 0.f, 6.2f), {3.f, 3.f, 3.f}, root)->setTag("timeBomb");
    TimeBomb* b = root->AddComponent<TimeBomb>();
    seconds(1.0);
    EXPECT_FALSE(b->IsStartDufusingBomp);
}

TEST_F(TimeBombTest, OnlyTheBombLookedAtIsDefused)
{
    timedMission(2, true);
    // Both within 6 m of the camera; the ray only meets the first.
    TimeBomb& first = addBomb("BombA", kEye + glm::vec3(0.f, 0.f, 3.f));
    // Two to the side and two ahead is about 2.8 m away at 45 degrees, the angle the test later
    // turns to.
    TimeBomb& second = addBomb("BombB", kEye + glm::vec3(2.f, 0.f, 2.f));
    frames(1);
    seconds(3.1);
    EXPECT_TRUE(first.IsDifuseBump);
    EXPECT_FALSE(second.IsStartDufusingBomp);
    EXPECT_FALSE(second.IsDifuseBump);
    EXPECT_FLOAT_EQ(second.defusetime, 6.f);
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 1);
    EXPECT_EQ(banner(), "Diffuse Bomb  1/2");
    EXPECT_EQ(gp().outcome(), GP_manager::Outcome::None);
    EXPECT_EQ(clock(first), "STOP");
    EXPECT_EQ(bar(first), "");
    EXPECT_TRUE(shown("/BombA/BombASparks"));
    // Checked here because the icon's object is gone by the time the second bomb is defused.
    EXPECT_TRUE(first.MMIcon->isRemoved());

    look(45.f);
    seconds(3.1);
    EXPECT_TRUE(second.IsDifuseBump);
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 2);
    EXPECT_EQ(gp().outcome(), GP_manager::Outcome::Completed);

    // Two seconds after its defuse the first shows its label and its clock goes blank.
    EXPECT_FALSE(shown("/BombA/BombASparks"));
    EXPECT_TRUE(shown("/BombA/BombADefused"));
    EXPECT_EQ(clock(first), "");
    EXPECT_EQ(GameObject::Find("BombAIcon"), nullptr) << "the icon's object goes 1 s after the defuse";
}

TEST_F(TimeBombTest, TheKitsOwnCameraDefusesWhatItLooksAt)
{
    startMission();
    GameObject* kitCamera = GameObject::Find("Weapon Camera").get();
    ASSERT_NE(kitCamera, nullptr);
    // The bomb is placed from the camera's own position and direction, since this test skips
    // `timedMission` and its `ownWeaponCamera` step.
    const glm::vec3 ahead = kitCamera->transform().position() + kitCamera->transform().forward() * 3.f;
    TimeBomb& b = addBomb("Bomb", ahead);
    frames(1);
    seconds(3.1);
    EXPECT_TRUE(b.IsDifuseBump) << "the player's own body and weapon do not block the look";
}

TEST_F(TimeBombTest, WithoutAWeaponCameraTheBombCannotBeDefusedAndSaysSoOnce)
{
    timedMission(1, false);
    // The rename comes before the bomb is added, so no lookup by the bomb can have found the
    // camera earlier. The kit's camera still exists under its other name and must not be used
    // instead.
    GameObject::Find("Weapon Camera")->setName("Elsewhere");
    GameObject* kitCamera = GameObject::Find("Kit Weapon Camera").get();
    ASSERT_NE(kitCamera, nullptr);
    TimeBomb& b = addBomb("Bomb", kEye + glm::vec3(0.f, 0.f, 3.f));
    // Longer than the 3 s a defuse takes, so the checks cannot pass merely because time was short.
    seconds(4.0);
    EXPECT_FALSE(b.IsStartDufusingBomp);
    EXPECT_FALSE(b.IsDifuseBump);
    std::size_t said = 0;
    // Adds 1 for a log line that holds the message; a message repeated each frame would push the
    // count past 1.
    for (const std::string& line : engine.log().lines()) said += line.find(TimeBomb::kNoCameraMessage) != std::string::npos;
    EXPECT_EQ(said, 1u);
    EXPECT_NE(clock(b), "00:00");
}

} // namespace
} // namespace gw::test
