#pragma once
// Stand-ins for the character kit around an NPC, over the engine's real physics and
// navigation: a scripted player view, a registry that records who joined and who asked,
// an attack that counts, and waypoint groups made of an object's children in order.
// `hitsOverride`, when set, replaces the physics ray so a test fixes the hit order.

#include "enemies/GameNpcWorld.h"
#include "enemies/NpcWorldService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gw::test {

class NpcTestWorld : public GameNpcWorld {
public:
    // Player fields the kit would give; object and capsule come from "FPS Player".
    NpcPlayerView extra;
    bool hasCapsule = true;
    std::function<std::vector<NpcRayHit>()> hitsOverride;
    std::vector<NpcController*> registered;
    int targetSearches = 0;
    std::map<std::string, int> fired;   // attacks fired, by NPC object name
    float hp = 100.f;

    NpcPlayerView player() override {
        NpcPlayerView v = extra;
        NpcPlayerView real = GameNpcWorld::player();
        v.object = real.object;
        v.capsuleObject = hasCapsule ? real.capsuleObject : nullptr;
        v.capsuleHeight = real.capsuleHeight;
        return v;
    }
    void registerNpc(NpcController& c) override { registered.push_back(&c); }
    void findClosestTarget(NpcController&, float) override { ++targetSearches; }
    void fireAttack(GameObject& npc) override { ++fired[npc.name()]; }
    bool hitPoints(GameObject&, float& out) override { out = hp; return true; }
    int waypointCount(GameObject& group) override { return static_cast<int>(group.childCount()); }
    bool waypointPosition(GameObject& group, int index, glm::vec3& out) override {
        if (index < 0) return false;
        GameObject* w = group.child(static_cast<std::size_t>(index));
        if (!w) return false;
        out = w->transform().position();
        return true;
    }
    std::vector<NpcRayHit> raycastAll(glm::vec3 o, glm::vec3 d, float dist, std::uint32_t mask) override {
        if (hitsOverride) return hitsOverride();
        return GameNpcWorld::raycastAll(o, d, dist, mask);
    }

    static NpcTestWorld& install(Engine& engine) {
        auto w = std::make_unique<NpcTestWorld>();
        NpcTestWorld& ref = *w;
        engine.service<NpcWorldService>().install(std::move(w));
        return ref;
    }
};

} // namespace gw::test
