#include "enemies/attackers/AttackerScene.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/Navigation.h"

#include <nlohmann/json.hpp>

namespace gw {

GW_REGISTER_COMPONENT(MissionLossStandIn)
void MissionLossStandIn::describe(TypeBuilder<MissionLossStandIn>&) {}

namespace test {

AttackerScene::AttackerScene() {
    engine.classes().add<MissionLossStandIn>();
    engine.service<Navigation>();
    // The box's top is at y = 0, and 80 m across leaves 40 m of floor on each side of the origin.
    addTemplate("attacker_test_floor", R"({
      "name": "Floor",
      "components": [{"type": "NavMeshSurface"}],
      "children": [
        {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]}
      ]
    })");
    Instantiate(TemplateRef{"attacker_test_floor"}, glm::vec3(0), glm::quat(1, 0, 0, 0));

    GameObject* gp = engine.scenes().createObject("GP_Manager");
    mission = gp->AddComponent<MissionLossStandIn>();
    gp->wake();

    player = engine.scenes().createObject("Player");
    player->wake();
}

GameObject* AttackerScene::place(const std::string& templ, glm::vec3 at) {
    return Instantiate(TemplateRef{templ}, at, glm::quat(1, 0, 0, 0)).get();
}

void AttackerScene::addTemplate(const std::string& name, const std::string& jsonText) {
    // Malformed JSON makes parse throw, so a bad template fails here rather than when it is
    // copied.
    engine.scenes().templates().add(name, nlohmann::json::parse(jsonText));
}

int AttackerScene::played(const std::string& clip) { return engine.service<AudioService>().timesStarted(clip); }

// Gives nullptr for a null root, for a missing child and for a child without an AudioSource, so
// callers need a single check.
AudioSource* AttackerScene::sourceOf(GameObject* root, const std::string& child) {
    Transform* t = root ? root->transform().Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<AudioSource>().get() : nullptr;
}

} // namespace test
} // namespace gw
