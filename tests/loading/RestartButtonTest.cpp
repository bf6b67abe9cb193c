/*
 * Checks that Restart only requests the demo scene: the swap comes with the end of the frame, and
 * without that scene the request is logged as refused while the current scene keeps running.
 */
#include "LoadingFixture.h"

#include "loading/RestartButton.h"

namespace gw::test {
namespace {

struct WithDemo : LoadingFixture {
    WithDemo() : LoadingFixture(true) {}
};
struct WithoutDemo : LoadingFixture {};

TEST_F(WithDemo, RestartLoadsTheDemoSceneAtTheEndOfTheFrame) {
    engine.scenes().createObject("Restart")->AddComponent<RestartButton>()->Restart();
    // No frame has run since the request, so the old scene is still current.
    EXPECT_EQ(sceneName(), "Test");
    frames(1);
    EXPECT_EQ(sceneName(), "demo");
    EXPECT_TRUE(object("DemoMarker"));
}

TEST_F(WithoutDemo, RestartWithoutADemoSceneIsRefusedAndTheGameRunsOn) {
    engine.scenes().createObject("Restart")->AddComponent<RestartButton>()->Restart();
    frames(3);
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_TRUE(object("Restart"));
    EXPECT_TRUE(logged("'demo' refused"));
}

} // namespace
} // namespace gw::test
