/*
 * Puts keyboard input into InputActions and reads it back through fpsinput, which lets it through
 * while the scene's TouchControls are shown, or when the scene has none.
 */
#include "engine/input/InputActions.h"
#include "kits/fps/FpsInput.h"
#include "kits/touch/TouchControls.h"
#include "support/TestEngine.h"

namespace gw::test {
namespace {

class FpsInputGateTest : public EngineTest {
protected:
    InputActions& input() { return engine.service<InputActions>(); }
    void holdKeys()
    {
        input().setButton(fpsinput::Fire, InputSource::Keyboard, true);
        input().setMove(InputSource::Keyboard, {0.f, 1.f});
    }
};

TEST_F(FpsInputGateTest, KeysReachTheKitOnlyWhileTheTouchControlsAreShown)
{
    loadScene(R"({"objects": [{"name": "FPSMenu", "components": [{"type": "TouchControls"}]}]})");
    TouchControls& touch = *TouchControls::Find();
    struct Case { bool shown; bool heard; };
    // The third case shows the controls again, so hiding them must not shut the keys out for good.
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, true}}) {
        c.shown ? touch.Show() : touch.Hide();
        frames(1);
        // The keys are set after the frame, once the change of visibility has taken effect.
        holdKeys();
        EXPECT_EQ(fpsinput::held(fpsinput::Fire), c.heard) << c.shown;
        EXPECT_EQ(fpsinput::move().y, c.heard ? 1.f : 0.f) << c.shown;
    }
}

TEST_F(FpsInputGateTest, SceneWithoutTouchControlsIsAlwaysOpen)
{
    // With no TouchControls in the scene there is nothing to be hidden, so the keys must pass.
    loadScene(R"({"objects": [{"name": "Player"}]})");
    frames(1);
    holdKeys();
    EXPECT_TRUE(fpsinput::held(fpsinput::Fire));
}

} // namespace
} // namespace gw::test
