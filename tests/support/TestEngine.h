#pragma once
// A fresh engine per test: every type registered, an empty active scene, saved progress in
// memory, and helpers to run frames and build scenes from JSON text.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gw::test {

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(EngineConfig config = {});

    // Loads a scene from JSON text as the active scene; fails the test when refused.
    void loadScene(const std::string& jsonText, const std::string& name = "Test");
    // The error text when `jsonText` is refused; empty when it loads.
    std::string sceneError(const std::string& jsonText);
    GameObject* object(const std::string& name) { return GameObject::Find(name).get(); }
    void frames(int n) { engine.runFrames(n); }
    // What the menu's loader does for mission n (its number, task and kill target from the
    // mission table into the shared state), then the mission scene, two frames in: the level
    // is built and its intro is running. Fails the test when mission n has no entry.
    void startMissionFromMenu(int mission);

    Engine engine;
};

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace gw::test
