// Every template and level, as the loader builds it: whatever the player can shoot or that
// can hurt the player has something drawn under it. An enemy without a body deals damage
// out of thin air and cannot be aimed at.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game_state/hooks/BomberHooks.h"
#include "game_state/hooks/ComputerHooks.h"
#include "game_state/hooks/HeadShotHooks.h"
#include "game_state/hooks/HostageHooks.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/ZombieHooks.h"
#include "kits/fps/BodyPart.h"
#include "kits/fps/Explosive.h"
#include "kits/fps/NpcAttack.h"
#include "kits/fps/NpcDamage.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace gw {
namespace {

// Attackers that strike by their own code rather than through the kit's interfaces.
constexpr std::array<std::string_view, 9> kAttackerTypes = {"AI_For_Zombie", "AttackonCamera", "CarMovement", "DogEating",
                                                            "EvilLaughing3level", "Suicide", "snowman", "ZombieController", "AI"};

// A blast that goes off where it is created (a trap's explosion): the flash is its body.
bool isInstantBlast(const Explosive& e) { return e.fuseOnEnable == 0.f && e.hitPoints <= 0.f && !e.explodeOnTouch; }

// Why `object` can be damaged or can attack; empty when it can do neither.
std::string threatOf(const GameObject& object) {
    for (const auto& c : object.components()) {
        const Component* comp = c.get();
        if (const auto* e = dynamic_cast<const Explosive*>(comp)) {
            if (!isInstantBlast(*e)) return "Explosive";
            continue;
        }
        if (dynamic_cast<const NpcDamage*>(comp) || dynamic_cast<const NpcAttack*>(comp) || dynamic_cast<const BodyPart*>(comp) ||
            dynamic_cast<const ZombieHooks*>(comp) || dynamic_cast<const HeadShotHooks*>(comp) ||
            dynamic_cast<const HostageHooks*>(comp) || dynamic_cast<const ComputerHooks*>(comp) ||
            dynamic_cast<const BomberHooks*>(comp) || dynamic_cast<const NpcController*>(comp))
            return comp->type().name;
        if (std::find(kAttackerTypes.begin(), kAttackerTypes.end(), comp->type().name) != kAttackerTypes.end())
            return comp->type().name;
    }
    return {};
}

// A mesh that shows: a known colour with some opacity and a size in every direction.
bool drawsSomething(const GameObject& root) {
    for (const auto& c : root.components()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(c.get());
        if (mesh == nullptr || !mesh->enabled() || mesh->color.a <= 0.05f) continue;
        const glm::vec3 s = root.transform().localScale();
        if (s.x != 0.f && s.y != 0.f && s.z != 0.f) return true;
    }
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (drawsSomething(*root.child(i))) return true;
    return false;
}

// Walks `object`; the outermost object of each threat (its own root) must draw a body.
void checkBodies(const GameObject& object, const std::string& path, std::set<std::string>& bodiless, int& threats) {
    const std::string here = path + "/" + object.name();
    const std::string why = threatOf(object);
    if (!why.empty()) {
        ++threats;

        if (!drawsSomething(object)) bodiless.insert(here + " (" + why + ")");
        return; // its hit zones and weapons belong to this body
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) checkBodies(*object.child(i), here, bodiless, threats);
}

using EnemyBodiesTest = test::EngineTest;

TEST_F(EnemyBodiesTest, EverythingThatCanBeShotOrCanAttackDrawsABody) {
    // What the levels reach in the mission scene they are placed in.
    loadScene(R"({"objects": [{"name": "FPS Player", "children": [{"name": "FPS Camera", "children": [{"name": "Main Camera"}]}]},
                           {"name": "HUD", "children": [{"name": "SkipButton"}]}]})");
    std::set<std::string> bodiless;
    int templates = 0, threats = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine.assetsDir() / "templates")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        if (name.rfind("menu_", 0) == 0) continue; // the menu's panels: they name the menu scene's objects
        SCOPED_TRACE(name);
        BuildResult built = engine.scenes().loader().buildTemplate(name);
        ASSERT_TRUE(built.ok()) << built.errorText();
        ++templates;
        for (const auto& root : built.roots) checkBodies(*root, name, bodiless, threats);
    }
    EXPECT_GE(templates, 20); // the levels of all seven missions and their enemies among them
    EXPECT_GE(threats, 40);
    for (const std::string& what : bodiless) ADD_FAILURE() << "nothing is drawn under " << what;
}

// The check itself: a zombie's hit zones alone are not a body, a mesh anywhere under it is.
TEST_F(EnemyBodiesTest, AHitZoneWithoutAMeshIsReported) {
    loadScene(R"({"objects": [
      {"name": "Bare", "layer": 13, "components": [{"type": "AI_For_Zombie"}],
       "children": [{"name": "Head", "components": [{"type": "SphereCollider", "radius": 0.2}]}]},
      {"name": "Clothed", "layer": 13, "components": [{"type": "AI_For_Zombie"}],
       "children": [{"name": "Body", "children": [{"name": "Torso",
         "components": [{"type": "MeshRenderer", "shape": "capsule"}]}]}]},
      {"name": "Ghost", "components": [{"type": "NpcDamage"}, {"type": "MeshRenderer", "color": [1, 1, 1, 0]}]},
      {"name": "Crate", "components": [{"type": "MeshRenderer"}]}]})");
    std::set<std::string> bodiless;
    int threats = 0;
    for (const char* name : {"Bare", "Clothed", "Ghost", "Crate"}) checkBodies(*object(name), "", bodiless, threats);
    EXPECT_EQ(threats, 3);
    EXPECT_EQ(bodiless, (std::set<std::string>{"/Bare (AI_For_Zombie)", "/Ghost (NpcDamage)"}));
}

} // namespace
} // namespace gw
