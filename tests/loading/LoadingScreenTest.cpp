/*
 * Runs the two fades of a LoadingScreen at 0.1 s per frame and compares colour, visibility and the
 * drawn picture step by step. The opening fade-out starts by itself after a pause, while
 * FadeToBlack is called by name. Both run as routines on the screen, so a routine count of 0 shows
 * that a fade has ended.
 */
#include "LoadingFixture.h"

#include "engine/graphics/Gui.h"
#include "engine/time/Clock.h"
#include "loading/LoadingScreen.h"

#include <cmath>

namespace gw::test {
namespace {

constexpr double kFrame = 0.1; // seconds per frame: with fadeSpeed 2 each step covers a fifth

class LoadingScreenTest : public LoadingFixture {
protected:
    // std::to_string writes the speed as a plain decimal such as 2.000000, which JSON reads as a
    // number.
    void makeScreen(float fadeSpeed) {
        loadScene(R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera", "components": [
            { "type": "Camera" },
            { "type": "LoadingScreen", "image": "curtain", "fadeSpeed": )" + std::to_string(fadeSpeed) + R"( } ] } ] })");
        screen = object("Main Camera")->GetComponent<LoadingScreen>().get();
    }
    void step() { framesOf(1, kFrame); }
    const std::vector<GuiCommand>& drawn() { return engine.service<GuiService>().commands(); }
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, AtSceneStartThePictureHoldsWhiteForOneAndAHalfSecondsThenFadesOutByFifths) {
    makeScreen(2.0f);
    for (int f = 1; f <= 15; ++f) { // the opening pause: frames at 0.1 .. 1.5 s of scaled time
        step();
        ASSERT_EQ(screen->fadeCol, glm::vec4(1.0f)) << "frame " << f;
        ASSERT_TRUE(screen->showTex);
        EXPECT_TRUE(screen->isStart);
    }
    float expected = 1.0f;
    for (int k = 1; k <= 14; ++k) { // alpha 0.8^14 = 0.044 is still shown
        step();
        // Each step covers 2 * 0.1 = 0.2 of the way still left, so 0.8 of the colour remains.
        expected *= 0.8f;
        SCOPED_TRACE(k);
        EXPECT_FALSE(screen->isStart);
        EXPECT_NEAR(screen->fadeCol.a, expected, 1e-5f);
        EXPECT_NEAR(screen->fadeCol.r, expected, 1e-5f); // every channel moves toward black
        EXPECT_TRUE(screen->showTex);
        ASSERT_EQ(drawn().size(), 1u);
        EXPECT_EQ(drawn()[0].picture, "curtain");
        EXPECT_EQ(drawn()[0].tint, screen->fadeCol);
        EXPECT_EQ(drawn()[0].rect.width, Gui::screenWidth());
        EXPECT_EQ(drawn()[0].rect.height, Gui::screenHeight());
    }
    step(); // 0.8^15 = 0.035 <= 0.04: done
    // Steps of a fifth only creep toward zero, so the colour is set to exactly 0 once it is under
    // the threshold.
    EXPECT_EQ(screen->fadeCol, glm::vec4(0.0f));
    EXPECT_FALSE(screen->showTex);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(engine.routines().countFor(*screen), 0u);
}

TEST_F(LoadingScreenTest, TheOpeningPauseRunsOnScaledTime) {
    makeScreen(2.0f);
    Time::setTimeScale(0.0f);
    framesOf(40, kFrame);
    EXPECT_EQ(screen->fadeCol, glm::vec4(1.0f));
    EXPECT_TRUE(screen->isStart);
    Time::setTimeScale(1.0f);
    // Fifteen frames use up the 1.5 s pause and the sixteenth takes the first fade step; the 40
    // frames at time scale 0 counted for nothing.
    framesOf(16, kFrame);
    EXPECT_FALSE(screen->isStart);
    EXPECT_LT(screen->fadeCol.a, 1.0f);
}

TEST_F(LoadingScreenTest, FadeToBlackRisesFromTransparentByFifthsAndEndsExactlyOpaque) {
    makeScreen(2.0f);
    framesOf(30, kFrame); // the opening fade-out is over
    ASSERT_FALSE(screen->showTex);
    ASSERT_TRUE(screen->CallMethod("FadeToBlack"));
    float remaining = 0.8f; // the first step runs at once
    // Each round checks before it steps: the first sees the 0.2 left by the call itself, and the
    // last step() is the fifteenth step of the fade.
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(screen->showTex);
        EXPECT_NEAR(screen->fadeCol.a, 1.0f - remaining, 1e-5f);
        EXPECT_NEAR(screen->fadeCol.g, 1.0f - remaining, 1e-5f);
        step();
        remaining *= 0.8f;
    }
    EXPECT_EQ(screen->fadeCol, glm::vec4(1.0f)); // 1 - 0.8^15 = 0.965 >= 0.96: exactly opaque
    EXPECT_TRUE(screen->showTex);
    EXPECT_EQ(engine.routines().countFor(*screen), 0u);
}

TEST_F(LoadingScreenTest, AFadeSpeedOfZeroNeverFinishesAndSaysSoOnce) {
    makeScreen(0.0f);
    framesOf(60, kFrame);
    EXPECT_EQ(screen->fadeCol, glm::vec4(1.0f));
    EXPECT_TRUE(screen->showTex);
    ASSERT_TRUE(screen->CallMethod("FadeToBlack"));
    framesOf(60, kFrame);
    // The fade starts from transparent and a speed of 0 covers none of the way, so alpha stays at
    // 0.
    EXPECT_EQ(screen->fadeCol.a, 0.0f);
    // Two fades ran at speed 0, yet the message must appear only once.
    EXPECT_EQ(loggedCount("fadeSpeed is 0"), 1u);
}

} // namespace
} // namespace gw::test
