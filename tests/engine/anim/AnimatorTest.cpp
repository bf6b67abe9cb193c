/*
 * Runs animators inside a real engine, with animation sets read from a temporary assets folder. An
 * animator names its set, the set is loaded from the anim folder, and engine frames then move its
 * states on by game time, scaled by the animator's own speed. Mistakes in calls or files end up in
 * the engine log, so several tests read the log as their result. The service that keeps count of
 * the animators is checked to let go of destroyed ones.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace gw {
namespace {

namespace fs = std::filesystem;

// An assets folder of its own, with the animation sets a test writes into it.
class AnimatorTest : public ::testing::Test {
protected:
    // The folder is made in the initializer list because the body writes into it at once. The set
    // is on disk before the engine starts, and the engine gets the folder through its config.
    AnimatorTest() : assets_(makeAssetsDir()) {
        write("npc", R"({
          "parameters": { "Attacking": false },
          "layers": [
            { "name": "Base", "default": "Idle", "states": [
              { "name": "Idle", "length": 2.0, "loop": true },
              { "name": "Run", "length": 0.6, "loop": true },
              { "name": "Attack", "length": 0.8, "loop": false, "next": "Idle" } ] },
            { "name": "Arms", "weight": 0, "states": [ { "name": "HandsUp", "length": 1, "loop": true } ] } ] })");
        EngineConfig config;
        config.assetsDir = assets_;
        engine_ = std::make_unique<Engine>(config);
        // Registers the class so that a scene's JSON can create the component by its type name.
        engine_->classes().add<Animator>();
        engine_->scenes().createEmptyScene("Anim");
    }
    ~AnimatorTest() override {
        // The engine goes first, while its assets are still there. Passing an error code keeps a
        // failed clean-up from throwing out of the destructor.
        engine_.reset();
        std::error_code ec;
        fs::remove_all(assets_, ec);
    }

    // The random number keeps test processes that run side by side out of each other's folder. It
    // is static because it runs before the fixture's members exist.
    static fs::path makeAssetsDir() {
        std::random_device rd;
        fs::path dir = fs::temp_directory_path() / ("gw-anim-" + std::to_string(rd()));
        fs::create_directories(dir / "anim");
        return dir;
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is complete on
        // disk before anything loads it. A second call with the same name replaces the set.
        std::ofstream(assets_ / "anim" / (name + ".json")) << text;
    }
    // Builds the animator in code, with the set chosen after the component is added. The game
    // object owns it, so the pointer is good until that object is destroyed.
    Animator* makeAnimator(const std::string& objectName, const std::string& set) {
        GameObject* go = engine_->scenes().createObject(objectName);
        Animator* a = go->AddComponent<Animator>();
        a->setStateSet(set);
        return a;
    }
    Engine& engine() { return *engine_; }

    fs::path assets_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(AnimatorTest, ReturnsFromANonLoopingStateOnceItsLengthHasRun) {
    Animator* a = makeAnimator("Soldier", "npc");
    ASSERT_TRUE(a->hasStates());
    EXPECT_EQ(a->currentStateName(), "Idle");
    ASSERT_TRUE(a->Play("Attack"));
    EXPECT_TRUE(a->IsInState("Attack"));
    // The 0.8 s of the attack are 48 frames, so this stops one short, and the single frame below
    // completes it.
    engine().runFrames(47);
    EXPECT_TRUE(a->IsInState("Attack"));
    EXPECT_GT(a->normalizedTime(), 0.9f);
    engine().frame();
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, FrozenTimeAndADisabledAnimatorHoldTheState) {
    Animator* a = makeAnimator("Soldier", "npc");
    a->Play("Attack");
    engine().clock().setTimeScale(0.0f);
    // 300 frames are 5 s of real time, over six times the length of the attack, yet none of it may
    // reach the animator.
    engine().runFrames(300);
    EXPECT_TRUE(a->IsInState("Attack"));
    EXPECT_EQ(a->normalizedTime(), 0.0f);

    engine().clock().setTimeScale(1.0f);
    a->setEnabled(false);
    engine().runFrames(300);
    EXPECT_TRUE(a->IsInState("Attack"));

    a->setEnabled(true);
    // A full 48 frames are still needed, so neither the frozen nor the disabled stretch used up
    // part of the attack. Enabling it again does not restart it in the default state either.
    engine().runFrames(48);
    EXPECT_EQ(a->currentStateName(), "Idle");

    a->speed = 2.0f; // twice as fast: 24 frames
    a->Play("Attack");
    engine().runFrames(24);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ParametersAndLayerWeightsThroughTheMethodTable) {
    Animator* a = makeAnimator("Hostage", "npc");
    EXPECT_EQ(a->GetLayerWeight(1), 0.0f);
    // Arguments go in the order of the method, layer first and then weight, and are converted from
    // the generic values.
    EXPECT_TRUE(a->CallMethod("SetLayerWeight", std::vector<Value>{Value(1), Value(1.0f)}));
    EXPECT_EQ(a->GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(a->CallMethod("SetBool", std::vector<Value>{Value("Attacking"), Value(true)}));
    EXPECT_TRUE(a->GetBool("Attacking"));
    EXPECT_TRUE(a->CallMethod("Play", std::vector<Value>{Value("Run")}));
    EXPECT_EQ(a->currentStateName(), "Run");
    // Playing on layer 1 needs a call of its own, since HandsUp is not a state of layer 0, where
    // Play looks.
    EXPECT_TRUE(a->PlayOnLayer("HandsUp", 1));
    EXPECT_EQ(a->currentStateName(1), "HandsUp");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Animator* a = makeAnimator("Soldier", "npc");
    a->Play("Run");
    EXPECT_FALSE(a->Play("Attak"));
    EXPECT_EQ(a->currentStateName(), "Run");
    // The message names object, set, state and layer, so a typing mistake in game code can be
    // traced to its place.
    EXPECT_TRUE(engine().log().contains("Animator on 'Soldier': set 'npc' has no state \"Attak\" on layer 0"));
    a->SetBool("Shooting", true);
    EXPECT_TRUE(engine().log().contains("Animator on 'Soldier': set 'npc' has no parameter \"Shooting\""));
    // The set has layers 0 and 1; the call has no return value to check, so the log line is the
    // sign that it was refused.
    a->SetLayerWeight(4, 1.0f);
    EXPECT_TRUE(engine().log().contains("Animator on 'Soldier': set 'npc' has no layer 4"));
}

TEST_F(AnimatorTest, AssetFaultsAreReportedWithFileAndPlaceWhenTheSceneLoads) {
    write("zombie", R"({ "states": [
        { "name": "Zombie Idle", "length": 1, "loop": true },
        { "name": "Scream", "length": 2, "next": "Zombie Walk" } ] })");
    // In these nested braces a list made up of pairs that start with a text becomes a JSON object
    // and other lists become arrays. The extra braces round the single component therefore make it
    // a list of one.
    const nlohmann::json scene = {
        {"objects", {
            {{"name", "Zombie"}, {"components", {{{"type", "Animator"}, {"stateSet", "zombie"}}}}},
            {{"name", "Zombie2"}, {"components", {{{"type", "Animator"}, {"stateSet", "zombie"}}}}},
            {{"name", "Ghost"}, {"components", {{{"type", "Animator"}, {"stateSet", "ghost"}}}}},
        }}};
    std::string error;
    ASSERT_TRUE(engine().scenes().loadFromJson(scene, "Level", &error)) << error;

    const std::string file = (assets_ / "anim" / "zombie.json").string();
    // Two animators use this set but its fault is logged once, so a set shared by many does not
    // flood the log.
    EXPECT_EQ(engine().log().count("animation set: " + file + ": states[1].next: no state named \"Zombie Walk\""), 1u);
    EXPECT_TRUE(engine().log().containsFragment((assets_ / "anim" / "ghost.json").string() + ": cannot open the file"));
    EXPECT_TRUE(engine().log().contains("animation set 'ghost' has no usable state; its animators stay still"));

    // The rest of the set works; the state that lost its follower holds its last pose.
    Ref<GameObject> zombie = GameObject::Find("Zombie");
    ASSERT_TRUE(zombie);
    Ref<Animator> a = zombie->GetComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->currentStateName(), "Zombie Idle");
    a->Play("Scream");
    // Five seconds, more than the 2 s of Scream, whose follower does not exist.
    engine().runFrames(300);
    EXPECT_EQ(a->currentStateName(), "Scream");
    EXPECT_EQ(a->normalizedTime(), 1.0f);

    Ref<Animator> ghost = GameObject::Find("Ghost")->GetComponent<Animator>();
    // An animator without a usable set answers each call with an empty result, and the frames that
    // follow must pass without trouble.
    EXPECT_FALSE(ghost->hasStates());
    EXPECT_FALSE(ghost->Play("Idle"));
    EXPECT_EQ(ghost->currentStateName(), "");
    engine().runFrames(2);
}

TEST_F(AnimatorTest, DestroyedAnimatorsLeaveTheService) {
    Animator* a = makeAnimator("Dog", "npc");
    makeAnimator("Dog2", "npc");
    EXPECT_EQ(engine().service<AnimService>().animatorCount(), 2u);
    Destroy(a->gameObject());
    // Destroying takes effect while frames run, so the count is read after two of them and not
    // straight after the call.
    engine().frame();
    engine().frame();
    EXPECT_EQ(engine().service<AnimService>().animatorCount(), 1u);
}

} // namespace
} // namespace gw
