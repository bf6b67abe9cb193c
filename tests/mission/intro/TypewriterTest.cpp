/*
 * Plays the mission briefing and checks that its lines are typed letter by letter in scaled time,
 * one line after another, with the fly-through switched on after the last. Tests that change the
 * mission table or a line's flag load the scene themselves and make the change before they run the
 * first frame; the others begin with startMission(). Progress is read from the Text fields frame
 * by frame and timed with the engine's scaled clock.
 */
#include "mission/intro/IntroFixture.h"

namespace gw::test {
namespace {

// Mission 3 of a three-mission table: the briefing reads the table at MissionNo - 1.
void useThreeMissions()
{
    // The table lives on an object of the mission scene, so the scene must be loaded before this
    // is called.
    auto& table = *GameObject::Find("AllMissionInfo")->GetComponent<AllMissionInfo>();
    table.MissionName = {"Mission 1", "Mission 2", "Night Market"};
    table.MissionDate = {"d1", "d2", "3 March, 23:10"};
    table.MissionLocation = {"l1", "l2", "Harbour district"};
    table.MissionTask = {"t1", "t2", "t3"};
    table.TotalKillInMission = {10, 10, 10};
}

TEST_F(IntroTest, BriefingOfMissionThreeIsTypedLetterByLetterLineAfterLine)
{
    PlayerPref::MissionNo = PlayerPref::LevelNo = 1;  // the level; the table entry is set below
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow("Mission", &error)) << error;
    at("/Level1/WaveManager/ZombieSpawner")->SetActive(false);
    useThreeMissions();
    PlayerPref::MissionNo = 3;

    struct Line { const char* name; std::string text; };
    const Line lines[] = {{"Name", "Mission: Night Market"},
                          {"Date", "Date: 3 March, 23:10"},
                          {"Location", "Location: Harbour district"},
                          {"Initialize", "Initializing Mission Sequence..."}};
    frames(1);
    ASSERT_TRUE(shown("/HUD/Briefing"));
    AudioSource& typing = *at("/HUD/Briefing/TypingSound")->GetComponent<AudioSource>();
    EXPECT_TRUE(typing.isPlaying());

    // Every 60 Hz frame adds at most one letter, each letter follows its line's text, and a
    // line of n letters takes (n - 1) letter delays of scaled time, to the frame.
    for (const Line& l : lines) {
        Text& field = *at(std::string("/HUD/Briefing/") + l.name)->GetComponent<Text>();
        // One guard serves both loops, so a line gets about 600 frames in all. A line that never
        // types then fails the checks below instead of hanging the test.
        int guard = 0;
        while (field.text.empty() && guard++ < 600) frames(1);
        // Read when the first letter is already on screen, which is why n letters take n - 1
        // delays.
        const int64_t startNs = engine.clock().scaledNs();
        std::size_t typed = field.text.size();
        EXPECT_EQ(typed, 1u) << l.name;
        while (typed < l.text.size() && guard++ < 600) {
            frames(1);
            // A 20 ms letter delay is longer than a 16.7 ms frame, so two new letters in one frame
            // would mean a delay was cut short.
            ASSERT_LE(field.text.size(), typed + 1) << l.name;
            typed = field.text.size();
            ASSERT_EQ(field.text, l.text.substr(0, typed)) << l.name;
        }
        EXPECT_EQ(field.text, l.text);
        const double took = nsToSeconds(engine.clock().scaledNs() - startNs);
        EXPECT_GE(took + 1e-6, 0.02 * static_cast<double>(l.text.size() - 1)) << l.name;
        // A letter can only appear on a frame, so the last may come up to one frame late.
        // "Mission: Night Market" has 21 letters: 20 delays make 0.4 s, and at most about 0.417 s
        // is accepted.
        EXPECT_LE(took, 0.02 * static_cast<double>(l.text.size() - 1) + 1.0 / 60 + 1e-6) << l.name;
    }
    EXPECT_FALSE(typing.isPlaying());

    // 1 s after the last letter: skip button, task banner, fly-through; the briefing goes.
    seconds(0.9);
    EXPECT_FALSE(builder().FlyCamera->activeSelf());
    EXPECT_FALSE(shown("/HUD/SkipButton"));
    seconds(0.15);
    EXPECT_TRUE(builder().FlyCamera->activeSelf());
    EXPECT_TRUE(builder().Otherobject->activeSelf());
    EXPECT_TRUE(shown("/HUD/SkipButton"));
    EXPECT_TRUE(shown("/HUD/TargetTask"));
    EXPECT_FALSE(PlayerPref::IsReplayGame);
    EXPECT_EQ(at("/HUD/Briefing"), nullptr);
}

TEST_F(IntroTest, LineWithoutAFlagIsReportedAndPassedOver)
{
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow("Mission", &error)) << error;
    at("/Level1/WaveManager/ZombieSpawner")->SetActive(false);
    // Cleared before the first frame, so the line has no flag left to choose its text by when the
    // briefing starts.
    line("Date").IsDate = false;
    frames(1);
    EXPECT_TRUE(engine.log().containsFragment("Briefing line 'Date' has none of IsName, IsDate, IsLocation, IsInitialize"));
    ASSERT_TRUE(untilFlythrough());
    EXPECT_EQ(builder().FlyCamera->activeSelf(), true);
}

TEST_F(IntroTest, SkipFlagStopsTypingBeforeTheNextLetter)
{
    startMission();
    frames(4);
    Text& name = *at("/HUD/Briefing/Name")->GetComponent<Text>();
    // The flag stops the whole chain, not just this line: Date stays empty and the fly-through
    // stays off.
    line("Name").doSkip = true;
    const std::string typed = name.text;
    ASSERT_FALSE(typed.empty());
    seconds(3);
    EXPECT_EQ(name.text, typed);
    EXPECT_TRUE(at("/HUD/Briefing/Date")->GetComponent<Text>()->text.empty());
    EXPECT_FALSE(builder().FlyCamera->activeSelf());
}

TEST_F(IntroTest, TypingRunsInScaledTime)
{
    startMission();
    Text& name = *at("/HUD/Briefing/Name")->GetComponent<Text>();
    frames(2);
    const std::size_t typed = name.text.size();
    Time::setTimeScale(0.f);
    frames(60);
    EXPECT_EQ(name.text.size(), typed);  // frozen with the game
    Time::setTimeScale(3.f);             // 50 ms of scaled time per frame: 2 or 3 letters
    // 50 ms holds two and a half delays of 20 ms, so the count depends on how far the current
    // delay had already run.
    frames(1);
    EXPECT_GE(name.text.size(), typed + 2);
    EXPECT_LE(name.text.size(), typed + 3);
    Time::setTimeScale(1.f);
}

} // namespace
} // namespace gw::test
