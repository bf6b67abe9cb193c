#pragma once
// A fresh engine with the UI types and a probe component whose published methods record
// what widgets call, plus scene loading from JSON text.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw::test {

class UIProbe : public Component {
    GW_COMPONENT(UIProbe, Component)
public:
    static void describe(TypeBuilder<UIProbe>& t);
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void Label(std::string s) { calls.push_back("Label " + s); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Level(float v) { calls.push_back("Level " + std::to_string(v)); }
    void Flag(bool b) { calls.push_back(b ? "Flag on" : "Flag off"); }
};

class UITestScene : public ::testing::Test {
protected:
    UITestScene();
    void loadScene(const std::string& jsonText);
    std::string sceneError(const std::string& jsonText);
    GameObject* find(const std::string& path); // "/A/B" from a root, inactive too
    template <class T>
    T* widget(const std::string& path) {
        GameObject* g = find(path);
        return g ? g->GetComponent<T>().get() : nullptr;
    }
    UIProbe& probe(const std::string& path = "/Probe");

    Engine engine;
};

} // namespace gw::test
