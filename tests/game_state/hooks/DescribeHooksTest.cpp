#include "game_state/hooks/DescribeHooks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gw {
namespace {

// One stand-in implementing every hook interface except the NPC controller, recording each
// call as "Name(args)".
class AllHooks : public Component,
                 public MissionHooks,
                 public ZombieHooks,
                 public BlastDamageHooks,
                 public HeadShotHooks,
                 public HostageHooks,
                 public ComputerHooks,
                 public BomberHooks,
                 public BarrelGeneratorHooks {
    GW_COMPONENT(AllHooks, Component)
public:
    // Each helper publishes the methods of one interface on this class. Without its helper an
    // interface could still be called from C++, but findMethod() would not know its names.
    static void describe(TypeBuilder<AllHooks>& t)
    {
        describeMissionHooks(t);
        describeZombieHooks(t);
        describeBlastDamageHooks(t);
        describeHeadShotHooks(t);
        describeHostageHooks(t);
        describeComputerHooks(t);
        describeBomberHooks(t);
        describeBarrelGeneratorHooks(t);
    }

    std::vector<std::string> calls;

    // The braces print a float in short form, so 39.5f is recorded as "39.5" and 150 as "150". The
    // expected texts in the tests rely on this.
    void Health(float health) override { calls.push_back(fmt::format("Health({})", health)); }
    void StartArmor() override { calls.push_back("StartArmor()"); }
    void GameOver() override { calls.push_back("GameOver()"); }
    void Ammo() override { calls.push_back("Ammo()"); }
    void Zoom_in1() override { calls.push_back("Zoom_in1()"); }
    void Zoom_out() override { calls.push_back("Zoom_out()"); }
    void CrossHairShow() override { calls.push_back("CrossHairShow()"); }
    void CrossHairHide() override { calls.push_back("CrossHairHide()"); }
    void usegarnade() override { calls.push_back("usegarnade()"); }
    void KillEnemy() override { calls.push_back("KillEnemy()"); }
    void SaveTotalHeadShoot(const std::string& shotType) override { calls.push_back("SaveTotalHeadShoot(" + shotType + ")"); }
    void healthTextanimate() override { calls.push_back("healthTextanimate()"); }
    void magzinefullanimation() override { calls.push_back("magzinefullanimation()"); }
    // ApplyDemange and the applyDamage below are separate hooks with the same parameter type.
    // Their records keep the exact names, so a mix-up between the two would show.
    void ApplyDemange(float demage) override { calls.push_back(fmt::format("ApplyDemange({})", demage)); }
    void applyDamage(float amount) override { calls.push_back(fmt::format("applyDamage({})", amount)); }
    void HeadShotf(float demange) override { calls.push_back(fmt::format("HeadShotf({})", demange)); }
    void Die() override { calls.push_back("Die()"); }
    void Rescue_hostage() override { calls.push_back("Rescue_hostage()"); }
    void FireAtComputer() override { calls.push_back("FireAtComputer()"); }
    void Attack() override { calls.push_back("Attack()"); }
    void GenerateBarrelaftersometime() override { calls.push_back("GenerateBarrelaftersometime()"); }
};
GW_REGISTER_COMPONENT(AllHooks)

class FakeNpc : public Component, public NpcControllerFields, public NpcController {
    GW_COMPONENT(FakeNpc, Component)
public:
    // A single helper publishes both the controller's operations and its fields, so the scene
    // loader and callers by name work from the same description.
    static void describe(TypeBuilder<FakeNpc>& t) { describeNpcController(t); }

    // The component inherits the field struct, so it returns itself, and what the scene loader
    // writes is what users of the interface read.
    NpcControllerFields& fields() override { return *this; }
    const NpcControllerFields& fields() const override { return *this; }
    // The interface is not itself a Component. This gives its users the way back to the component
    // and so to its game object.
    Component& controllerComponent() override { return *this; }
    void SpawnNPC() override { calls.push_back("SpawnNPC()"); }
    void GoToPosition(glm::vec3 p, bool run) override
    {
        // All four values go into one text, with the flag as "true" or "false", so a swapped or
        // lost argument changes the record.
        calls.push_back(fmt::format("GoToPosition({},{},{}, {})", p.x, p.y, p.z, run));
    }
    void CommandNPC() override { calls.push_back("CommandNPC()"); }

    std::vector<std::string> calls;
};
GW_REGISTER_COMPONENT(FakeNpc)

class DescribeHooksTest : public testing::Test {
protected:
    // Objects get these components through AddComponent or a scene file, so both classes are added
    // before any test body runs.
    DescribeHooksTest()
    {
        engine.classes().add<AllHooks>();
        engine.classes().add<FakeNpc>();
    }
    Engine engine;
};

// One row of a call table: the name and arguments to call with, the signature that must be
// published, and the text that the override must record.
struct Call {
    const char* method;
    std::vector<Value> args;
    const char* signature; // as published
    const char* recorded;  // what the implementation received
};

// The kit calls the entry points by these names; each must reach the override with its argument.
TEST_F(DescribeHooksTest, EveryHookIsPublishedUnderItsNameAndReachesTheImplementation)
{
    engine.scenes().createEmptyScene("Hooks");
    GameObject* go = engine.scenes().createObject("GP_Manager");
    AllHooks* hooks = go->AddComponent<AllHooks>();

    // Health appears twice on purpose: the second row passes the integer 150, which must be
    // converted to the float parameter and arrive as "Health(150)".
    const Call cases[] = {
        {"Health", {39.5f}, "Health(float)", "Health(39.5)"},
        {"Health", {150}, "Health(float)", "Health(150)"},
        {"StartArmor", {}, "StartArmor()", "StartArmor()"},
        {"GameOver", {}, "GameOver()", "GameOver()"},
        {"Ammo", {}, "Ammo()", "Ammo()"},
        {"Zoom_in1", {}, "Zoom_in1()", "Zoom_in1()"},
        {"Zoom_out", {}, "Zoom_out()", "Zoom_out()"},
        {"CrossHairShow", {}, "CrossHairShow()", "CrossHairShow()"},
        {"CrossHairHide", {}, "CrossHairHide()", "CrossHairHide()"},
        {"usegarnade", {}, "usegarnade()", "usegarnade()"},
        {"KillEnemy", {}, "KillEnemy()", "KillEnemy()"},
        {"SaveTotalHeadShoot", {"HeadShot"}, "SaveTotalHeadShoot(text)", "SaveTotalHeadShoot(HeadShot)"},
        {"healthTextanimate", {}, "healthTextanimate()", "healthTextanimate()"},
        {"magzinefullanimation", {}, "magzinefullanimation()", "magzinefullanimation()"},
        {"ApplyDemange", {25.f}, "ApplyDemange(float)", "ApplyDemange(25)"},
        {"applyDamage", {70.f}, "applyDamage(float)", "applyDamage(70)"},
        {"HeadShotf", {12.5f}, "HeadShotf(float)", "HeadShotf(12.5)"},
        {"Die", {}, "Die()", "Die()"},
        {"Rescue_hostage", {}, "Rescue_hostage()", "Rescue_hostage()"},
        {"FireAtComputer", {}, "FireAtComputer()", "FireAtComputer()"},
        {"Attack", {}, "Attack()", "Attack()"},
        {"GenerateBarrelaftersometime", {}, "GenerateBarrelaftersometime()", "GenerateBarrelaftersometime()"},
    };
    for (const Call& c : cases) {
        const MethodInfo* m = hooks->type().findMethod(c.method);
        // ASSERT, because the next line dereferences the method.
        ASSERT_NE(m, nullptr) << c.method;
        EXPECT_EQ(m->signature(), c.signature);
        // Emptied before each call, so the comparison below also proves that exactly one override
        // ran, and ran once.
        hooks->calls.clear();
        EXPECT_TRUE(hooks->CallMethod(c.method, c.args)) << c.method;
        EXPECT_EQ(hooks->calls, std::vector<std::string>{c.recorded});
    }
}

// The kit finds each role on the object by its interface.
TEST_F(DescribeHooksTest, KitFindsEachRoleThroughItsInterface)
{
    engine.scenes().createEmptyScene("Hooks");
    GameObject* go = engine.scenes().createObject("Hostage");
    AllHooks* hooks = go->AddComponent<AllHooks>();
    // With several base classes each interface sits at its own address inside the object. The
    // static_cast yields that address, so the lookup must return the adjusted pointer and not
    // simply the start of the component.
    EXPECT_EQ(go->GetComponent<HostageHooks>().get(), static_cast<HostageHooks*>(hooks));
    EXPECT_EQ(go->GetComponent<MissionHooks>().get(), static_cast<MissionHooks*>(hooks));
    // AllHooks does not implement this interface, so the lookup must come back empty.
    EXPECT_FALSE(go->GetComponent<NpcController>());
    // Calls through the interface that was found, which shows that the pointer is usable and leads
    // to the override.
    go->GetComponent<ZombieHooks>()->ApplyDemange(5.f);
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"ApplyDemange(5)"});
}

// A scene file configures the controller under the field names the kit and the game share,
// references included; the kit then sees them through the interface.
TEST_F(DescribeHooksTest, ControllerFieldsLoadFromTheSceneUnderTheirNames)
{
    using nlohmann::json;
    // Values such as "@/Route" refer to objects by path. Most of them fill object fields, but
    // TargetAIComponent must become the controller on Rival. Rival has a faction and eye height of
    // its own, so the two controllers can be told apart.
    const json doc = json::parse(R"({"objects": [
        {"name": "FPS Player"},
        {"name": "Route"},
        {"name": "Model"},
        {"name": "Rival", "components": [{"type": "FakeNpc", "factionNum": 3, "eyeHeight": 1.6}]},
        {"name": "Soldier", "components": [{"type": "FakeNpc",
            "spawned": true, "huntPlayer": true, "waypointGroup": "@/Route", "firstWaypoint": 3,
            "walkOnPatrol": false, "standWatch": true, "factionNum": 2, "eyeHeight": 1.5,
            "sneakRangeMod": 0.25, "ignoreFriendlyFire": true, "objectWithAnims": "@/Model",
            "target": "@/FPS Player", "TargetAIComponent": "@/Rival", "targetEyeHeight": 0.45,
            "lastVisibleTargetPosition": [1, 2, 3], "attackedTime": 4.5, "power": 80,
            "damaged": true, "playerAttacked": true}]}
    ]})");
    std::string error;
    ASSERT_TRUE(engine.scenes().loadFromJson(doc, "Npcs", &error)) << error;

    Ref<NpcController> npc = GameObject::Find("Soldier")->GetComponent<NpcController>();
    // The handle is dereferenced next, so an empty one must end the test here.
    ASSERT_TRUE(npc);
    const NpcControllerFields& f = npc->fields();
    EXPECT_TRUE(f.spawned);
    EXPECT_TRUE(f.huntPlayer);
    // Compares object identity, so a different object with equal contents would not pass.
    EXPECT_EQ(f.waypointGroup.get(), GameObject::Find("Route").get());
    EXPECT_EQ(f.firstWaypoint, 3);
    EXPECT_FALSE(f.walkOnPatrol);
    EXPECT_TRUE(f.standWatch);
    EXPECT_EQ(f.factionNum, 2);
    EXPECT_FLOAT_EQ(f.eyeHeight, 1.5f);
    EXPECT_FLOAT_EQ(f.sneakRangeMod, 0.25f);
    EXPECT_TRUE(f.ignoreFriendlyFire);
    EXPECT_EQ(f.objectWithAnims.get(), GameObject::Find("Model").get());
    EXPECT_EQ(f.target.get(), GameObject::Find("FPS Player").get());
    ASSERT_TRUE(f.TargetAIComponent);
    // Rival has faction 3 and Soldier 2, so this proves that the reference leads to the other
    // controller and not back to its owner.
    EXPECT_EQ(f.TargetAIComponent->fields().factionNum, 3);
    EXPECT_FLOAT_EQ(f.TargetAIComponent->fields().eyeHeight, 1.6f);
    // Goes from the interface to the component and on to its object, which must be Rival.
    EXPECT_EQ(f.TargetAIComponent->controllerComponent().gameObject(), GameObject::Find("Rival").get());
    EXPECT_FLOAT_EQ(f.targetEyeHeight, 0.45f);
    EXPECT_EQ(f.lastVisibleTargetPosition, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(f.attackedTime, 4.5f);
    EXPECT_EQ(f.power, 80);
    EXPECT_TRUE(f.damaged);
    EXPECT_TRUE(f.playerAttacked);
}

TEST_F(DescribeHooksTest, ControllerOperationsAreCalledByName)
{
    engine.scenes().createEmptyScene("Npcs");
    FakeNpc* npc = engine.scenes().createObject("Soldier")->AddComponent<FakeNpc>();
    // GoToPosition covers a call with two arguments of different types. The vector (4, 0, -2) and
    // the flag must arrive in order and are recorded as "GoToPosition(4,0,-2, true)".
    const Call cases[] = {
        {"SpawnNPC", {}, "SpawnNPC()", "SpawnNPC()"},
        {"GoToPosition", {glm::vec3(4, 0, -2), true}, "GoToPosition(vector, bool)", "GoToPosition(4,0,-2, true)"},
        {"CommandNPC", {}, "CommandNPC()", "CommandNPC()"},
    };
    for (const Call& c : cases) {
        const MethodInfo* m = npc->type().findMethod(c.method);
        ASSERT_NE(m, nullptr) << c.method;
        EXPECT_EQ(m->signature(), c.signature);
        // The list is cleared per row, so a record left by the previous operation cannot count for
        // this one.
        npc->calls.clear();
        EXPECT_TRUE(npc->CallMethod(c.method, c.args)) << c.method;
        EXPECT_EQ(npc->calls, std::vector<std::string>{c.recorded});
    }
}

// The field type is checked: a reference to an object without a controller is refused.
TEST_F(DescribeHooksTest, TargetControllerMustBeAController)
{
    // Crate exists but has no components, so the path itself resolves and the refusal can only
    // come from the missing controller.
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Crate"},
        {"name": "Soldier", "components": [{"type": "FakeNpc", "TargetAIComponent": "@/Crate"}]}
    ]})");
    std::string error;
    EXPECT_FALSE(engine.scenes().loadFromJson(doc, "Npcs", &error));
    // The message must name the field, so that the author of a scene can find the wrong reference.
    EXPECT_NE(error.find("TargetAIComponent"), std::string::npos) << error;
}

} // namespace
} // namespace gw
