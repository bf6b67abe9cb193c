/*
 * Supplies the fakes and the common level that the fps kit tests run in. The constructor registers
 * the component types, loadLevel then builds the scene that names them, and the remaining helpers
 * look up or add objects in that scene. The fakes get their hooks from the shared describe
 * functions in game_state/hooks, so calls from the kit reach them, and the tests read what they
 * recorded.
 */
#include "FpsStandIns.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/DescribeHooks.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcRegistry.h"

namespace gw::test {

GW_REGISTER_COMPONENT(FakeMission)
GW_REGISTER_COMPONENT(FakeZombie)
GW_REGISTER_COMPONENT(FakeHead)
GW_REGISTER_COMPONENT(FakeSample)
GW_REGISTER_COMPONENT(FakeHostage)
GW_REGISTER_COMPONENT(FakeComputer)
GW_REGISTER_COMPONENT(FakeBomber)
GW_REGISTER_COMPONENT(FakeGenerator)
GW_REGISTER_COMPONENT(FakeNpc)

void FakeMission::describe(TypeBuilder<FakeMission>& t) { describeMissionHooks(t); }
void FakeMission::Ammo() {
    ++calls["Ammo"];
    // Stores the value as it is during the call, so a test can tell whether the count was updated
    // before the hook ran.
    bulletLeftSeen.push_back(PlayerPref::BulletLeft);
}
void FakeMission::usegarnade() {
    ++calls["usegarnade"];
    // Besides counting the call, this hook takes one grenade from the shared total, and the total
    // never drops below 0: 2 becomes 1, and 0 stays 0.
    PlayerPref::TotalGrenade = std::max(0, PlayerPref::TotalGrenade - 1);
}
void FakeZombie::describe(TypeBuilder<FakeZombie>& t) { describeZombieHooks(t); }
void FakeHead::describe(TypeBuilder<FakeHead>& t) { describeHeadShotHooks(t); }
void FakeSample::describe(TypeBuilder<FakeSample>& t) { describeBlastDamageHooks(t); }
void FakeHostage::describe(TypeBuilder<FakeHostage>& t) { describeHostageHooks(t); }
void FakeComputer::describe(TypeBuilder<FakeComputer>& t) { describeComputerHooks(t); }
void FakeBomber::describe(TypeBuilder<FakeBomber>& t) { describeBomberHooks(t); }
void FakeGenerator::describe(TypeBuilder<FakeGenerator>& t) { describeBarrelGeneratorHooks(t); }
void FakeNpc::describe(TypeBuilder<FakeNpc>& t) { describeNpcController(t); }

void FakeNpc::Start() {
    // A scene may have no registry, in which case the NPC stays unregistered.
    if (NpcRegistry* r = kit::npcRegistry()) r->Register(*this);
}

// Has to run before a scene naming these types is loaded into the engine that owns this table.
void registerStandIns(ClassDB& classes) {
    classes.add<FakeMission>();
    classes.add<FakeZombie>();
    classes.add<FakeHead>();
    classes.add<FakeSample>();
    classes.add<FakeHostage>();
    classes.add<FakeComputer>();
    classes.add<FakeBomber>();
    classes.add<FakeGenerator>();
    classes.add<FakeNpc>();
}

FpsLevelTest::FpsLevelTest() {
    registerStandIns(engine.classes());
    // BoxCollider serves as the sign that the physics types are present, so they are not
    // registered twice.
    if (!engine.classes().find("BoxCollider")) Physics::registerTypes(engine.classes());
}

// Takes further objects as JSON separated by commas, without brackets around them. The joining
// comma is added only when there are some, since a trailing comma would make the level invalid
// JSON.
void FpsLevelTest::loadLevel(const std::string& extraObjects) {
    // The floor's top is at y 0, and the player's origin at 0.95 with a height of 1.8 puts the
    // feet 0.05 above it. A weapon's place in the WeaponSet list is its gunIndex + 2: M1911 with 0
    // is at 2, M4 with 1 at 3 and Sniper with 6 at 8.
    const std::string level = R"({"objects": [
      {"name": "GP_Manager", "tag": "manager", "components": [{"type": "FakeMission"}]},
      {"name": "NPC Manager", "components": [{"type": "NpcRegistry"}]},
      {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
      {"name": "FPS Player", "layer": 8, "transform": {"position": [0, 0.95, 0]},
       "components": [
         {"type": "CharacterController", "radius": 0.4, "height": 1.8},
         {"type": "PlayerMovement", "cameraObj": "@./FPS Camera", "leanObj": "@./FPS Camera/Lean"},
         {"type": "FpsPlayer"},
         {"type": "WeaponEffects"}],
       "children": [
         {"name": "FPS Camera", "layer": 8, "transform": {"position": [0, 0.7, 0]},
          "components": [{"type": "MouseLook", "minimumX": -360, "maximumX": 360}],
          "children": [
            {"name": "Lean", "layer": 8, "components": [{"type": "SphereCollider", "radius": 0.15, "isTrigger": true}]},
            {"name": "Main Camera",
             "components": [{"type": "CameraControl"}, {"type": "AimingView"}],
             "children": [
               {"name": "Weapon Camera",
                "children": [
                  {"name": "Weapons",
                   "components": [{"type": "WeaponSet",
                     "weapons": [null, null, "@./M1911", "@./M4", null, null, null, null, "@./Sniper"]}],
                   "children": [
                     {"name": "M1911", "components": [{"type": "Weapon", "stats": "M1911", "gunIndex": 0}]},
                     {"name": "M4", "components": [{"type": "Weapon", "stats": "M4", "gunIndex": 1}]},
                     {"name": "Sniper", "components": [{"type": "Weapon", "stats": "Sniper", "gunIndex": 6}]}
                   ]}
                ]}
             ]}
          ]}
       ]})" + (extraObjects.empty() ? std::string() : ",\n" + extraObjects) +
                              "]}";
    loadScene(level);
}

// Needs a loaded level, because the lookup result is dereferenced without a check.
FakeMission& FpsLevelTest::mission() { return *object("GP_Manager")->GetComponent<FakeMission>(); }

GameObject* FpsLevelTest::box(const std::string& name, int layer, glm::vec3 position, glm::vec3 size) {
    GameObject* go = engine.scenes().createObject(name);
    go->setLayer(layer);
    go->transform().setPosition(position);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = size;
    // The size was changed after the collider had been added, so the collider is refreshed to take
    // it up.
    c->refresh();
    return go;
}

// By the level data this starts at height 0.95 + 0.7 = 1.65, as Main Camera adds no offset of its
// own.
glm::vec3 FpsLevelTest::eye() { return object("Main Camera")->transform().position(); }

} // namespace gw::test
