#include "enemies/ZombieTestScene.h"

#include "enemies/AI_For_Zombie.h"
#include "engine/audio/AudioService.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/Navigation.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/DescribeHooks.h"
#include "kits/fps/FpsPlayer.h"

#include <nlohmann/json.hpp>

namespace gw {

GW_REGISTER_COMPONENT(MissionStandIn)
void MissionStandIn::describe(TypeBuilder<MissionStandIn>& t) { describeMissionHooks(t); }

// Keeps the counter's value at the moment of the call, so a test can tell whether the kill was
// counted before or after the manager was told.
void MissionStandIn::KillEnemy() { killCounterAtKill.push_back(PlayerPref::KillEnemy); }

namespace test {

ZombieScene::ZombieScene() {
    engine.classes().add<MissionStandIn>();
    engine.service<Navigation>();
    // The ground box is 1 m high and centred at y = -0.5, so its top lies at y = 0, the height at
    // which the tests place things.
    engine.scenes().templates().add("zombie_test_level", nlohmann::json::parse(R"({
      "name": "Level",
      "components": [{"type": "NavMeshSurface"}],
      "children": [
        {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]}
      ]
    })"));
    Instantiate(TemplateRef{"zombie_test_level"}, glm::vec3(0), glm::quat(1, 0, 0, 0));

    GameObject* gp = engine.scenes().createObject("GP_Manager");
    manager = gp->AddComponent<MissionStandIn>();
    gp->wake();

    GameObject* fps = engine.scenes().createObject("FPS Player");
    fps->transform().setPosition({0, 0, 0});
    player = fps->AddComponent<FpsPlayer>();
    fps->wake();

    target = engine.scenes().createObject("PlayerTarget");
    target->transform().setPosition({0, 0, 0});
    target->wake();
}

Ref<AI_For_Zombie> ZombieScene::spawnZombie(glm::vec3 at, const std::string& templ) {
    Ref<GameObject> copy = Instantiate(TemplateRef{templ}, at, glm::quat(1, 0, 0, 0));
    if (!copy) return {};
    Ref<AI_For_Zombie> zombie = copy->GetComponent<AI_For_Zombie>();
    // Set before the first frame because the zombie looks for its target when it starts, and one
    // that finds none just stands.
    if (zombie) zombie->Target_ = Ref<GameObject>(target);
    return zombie;
}

int ZombieScene::played(const std::string& clip) { return engine.service<AudioService>().timesStarted(clip); }

} // namespace test
} // namespace gw
