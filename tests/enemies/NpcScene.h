#pragma once
// A small baked level for NPC tests: a 60 x 60 floor (top at y = 0) on "Level" with its
// navigation mesh, "FPS Player" with a body capsule, and NPCs added by the test with their
// AI fields. The NPC world is the stand-in of NpcTestWorld.h.

#include "NpcTestWorld.h"
#include "support/TestEngine.h"

#include "enemies/AI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"

#include <nlohmann/json.hpp>

#include <string>

namespace gw::test {

class NpcScene : public EngineTest {
protected:
    NpcScene() : world(NpcTestWorld::install(engine)) {
        engine.service<Navigation>();
        scene["objects"] = nlohmann::json::array();
        scene["objects"].push_back(nlohmann::json::parse(R"({
          "name": "Level", "components": [{"type": "NavMeshSurface"}],
          "children": [{"name": "Ground", "transform": {"position": [0, -0.5, 0]},
                        "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]}]})"));
        scene["objects"].push_back(nlohmann::json::parse(R"({
          "name": "FPS Player", "layer": 8, "transform": {"position": [0, 0.9, 10]},
          "components": [{"type": "CharacterController", "height": 1.8, "radius": 0.4}]})"));
    }

    // Adds an NPC object at `at` facing +z (or `yaw` degrees), with `ai` merged into its AI.
    nlohmann::json& addNpc(const std::string& name, glm::vec3 at, nlohmann::json ai = nlohmann::json::object(),
                           float yaw = 0.f, const std::string& animSet = "npc_soldier") {
        nlohmann::json aiComp = {{"type", "AI"}};
        aiComp.update(ai);
        nlohmann::json npc = {
            {"name", name}, {"layer", 13},
            {"transform", {{"position", {at.x, at.y, at.z}}, {"rotation", {0, yaw, 0}}}},
            {"components", {aiComp, {{"type", "NavMeshAgent"}}, {{"type", "Animator"}, {"stateSet", animSet}},
                            {{"type", "CapsuleCollider"}, {"center", {0, 1, 0}}}}}};
        scene["objects"].push_back(npc);
        return scene["objects"].back();
    }

    // A waypoint group object with one child per point.
    void addRoute(const std::string& name, std::initializer_list<glm::vec3> points) {
        nlohmann::json group = {{"name", name}, {"children", nlohmann::json::array()}};
        int i = 1;
        for (glm::vec3 p : points)
            group["children"].push_back({{"name", "W" + std::to_string(i++)}, {"transform", {{"position", {p.x, p.y, p.z}}}}});
        scene["objects"].push_back(group);
    }

    void addWall(glm::vec3 at, glm::vec3 size) {
        scene["objects"].push_back({{"name", "Wall"}, {"transform", {{"position", {at.x, at.y, at.z}}}},
                                    {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}});
    }

    void load() { loadScene(scene.dump()); }

    AI& ai(const std::string& name) {
        GameObject* g = object(name);
        EXPECT_TRUE(g) << name;
        return *g->GetComponent<AI>();
    }
    GameObject& player() { return *object("FPS Player"); }
    std::string anim(const std::string& name) {
        return std::string(object(name)->GetComponent<Animator>()->currentStateName());
    }
    float now() const { return Time::time(); }
    // Runs frames until `done` holds or `seconds` of game time have run; true when it held.
    template <class F>
    bool runUntil(F done, float seconds) {
        const int n = static_cast<int>(seconds * 60.f) + 1;
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            engine.frame();
        }
        return done();
    }

    NpcTestWorld& world;
    nlohmann::json scene;
};

} // namespace gw::test
