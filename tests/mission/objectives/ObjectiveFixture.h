#pragma once
// The mission scene with objectives added at run time: objects built by code, and a
// "Weapon Camera" of the test's own, high above the level, so looks are under the test's
// control (the kit's camera is renamed out of the way).

#include "mission/MissionFixture.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <glm/gtc/quaternion.hpp>

namespace gw::test {

class ObjectiveTest : public MissionTest {
protected:
    static constexpr glm::vec3 kEye{0.f, 50.f, 0.f};

    GameObject* make(const std::string& name, glm::vec3 at, GameObject* parent = nullptr)
    {
        GameObject* o = engine.scenes().createObject(name);
        if (parent) o->SetParent(parent);
        o->transform().setPosition(at);
        return o;
    }
    GameObject* box(const std::string& name, glm::vec3 at, glm::vec3 size, GameObject* parent = nullptr)
    {
        GameObject* o = make(name, at, parent);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // Replaces the kit's "Weapon Camera" by one at kEye looking along +z.
    GameObject* ownWeaponCamera()
    {
        if (GameObject* kitCamera = GameObject::Find("Weapon Camera").get()) kitCamera->setName("Kit Weapon Camera");
        camera = make("Weapon Camera", kEye);
        return camera;
    }
    // Turns the camera to `yawDegrees` about +y (0 looks along +z, 90 along +x).
    void look(float yawDegrees)
    {
        camera->transform().setRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    }
    std::string banner() const { return textAt("/HUD/ExtraTaskComplete/Label"); }

    GameObject* camera = nullptr;
};

} // namespace gw::test
