#include "mission/MissionKit.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Platform.h"
#include "game_state/PlayerPref.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace gw {

namespace {

// Plain int fields need no references resolved.
class PlainFieldContext : public FieldContext {
public:
    GameObject* resolveObject(std::string_view, std::string& error) override { error = "no references here"; return nullptr; }
    bool resolveTemplate(std::string_view, TemplateRef&, std::string& error) override { error = "no templates here"; return false; }
    std::string pathOf(const GameObject*) override { return {}; }
};

Component* componentWithField(GameObject* object, std::string_view field)
{
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (c->type().findField(field)) return c.get();
    return nullptr;
}

bool readIntField(Component& c, std::string_view field, int32_t& out)
{
    const FieldInfo* f = c.type().findField(field);
    if (!f) return false;
    PlainFieldContext ctx;
    nlohmann::json j;
    f->write(&c, j, ctx);
    if (!j.is_number_integer()) return false;
    out = j.get<int32_t>();
    return true;
}

bool writeIntField(Component& c, std::string_view field, int32_t value)
{
    const FieldInfo* f = c.type().findField(field);
    if (!f) return false;
    PlainFieldContext ctx;
    std::string error;
    return f->read(&c, nlohmann::json(value), ctx, error);
}

bool writeFloatField(GameObject* object, std::string_view field, float value)
{
    Component* c = componentWithField(object, field);
    if (!c) return false;
    PlainFieldContext ctx;
    std::string error;
    return c->type().findField(field)->read(c, nlohmann::json(value), ctx, error);
}

GameObject* weaponObject() { return PlayerPref::CurrentGun.get(); }

} // namespace

bool callPublished(GameObject* object, std::string_view method, std::initializer_list<Value> args)
{
    if (!object) return false;
    std::vector<Value> list(args);
    for (const auto& c : object->components())
        if (c->type().findMethod(method)) return c->CallMethod(method, list);
    return false;
}

void SceneMissionKit::healPlayer(float hitPoints)
{
    callPublished(GameObject::Find("FPS Player").get(), "HealPlayer", {Value(hitPoints)});
}

void SceneMissionKit::damagePlayer(float hitPoints)
{
    callPublished(GameObject::Find("FPS Player").get(), "ApplyDamage",
                  {Value(hitPoints), Value(Ref<Object>()), Value(false)});
}

void SceneMissionKit::showExplosion(glm::vec3 position)
{
    GameObject* player = GameObject::Find("FPS Player").get();
    if (!player) return;
    for (auto& child : player->GetComponentsInChildren<Component>(true))
        if (child && child->type().findMethod("ShowExplosion")) {
            child->CallMethod("ShowExplosion", std::vector<Value>{Value(position)});
            return;
        }
}

bool SceneMissionKit::weaponInHand(WeaponRounds& out)
{
    Component* weapon = componentWithField(weaponObject(), "bulletsLeft");
    if (!weapon) return false;
    WeaponRounds r;
    if (!readIntField(*weapon, "bulletsLeft", r.bulletsLeft) || !readIntField(*weapon, "ammo", r.ammo)) return false;
    if (!readIntField(*weapon, "maxAmmo", r.maxAmmo) && !readIntField(*weapon, "maxSpare", r.maxAmmo)) return false;
    out = r;
    return true;
}

void SceneMissionKit::setSpareRounds(int32_t ammo)
{
    if (Component* weapon = componentWithField(weaponObject(), "ammo")) writeIntField(*weapon, "ammo", ammo);
}

glm::vec3 SceneMissionKit::mainCameraPosition()
{
    GameObject* camera = GameObject::Find("Main Camera").get();
    return camera ? camera->transform().position() : glm::vec3(0.0f);
}

void SceneMissionKit::setFailedLook(bool on)
{
    callPublished(GameObject::Find("Main Camera").get(), "SetColorGrading", {Value(on)});
}

void SceneMissionKit::setCameraFieldOfView(GameObject* camera, float degrees)
{
    callPublished(camera, "SetFieldOfView", {Value(degrees)});
}

void SceneMissionKit::placePlayer(glm::vec3 position, float yawDegrees, float minimumX, float maximumX, GameObject* lookControl)
{
    if (GameObject* player = GameObject::Find("FPS Player").get()) player->transform().setPosition(position);
    GameObject* camera = GameObject::Find("FPS Camera").get();
    writeFloatField(camera, "rotationY", yawDegrees);
    GameObject* limits = lookControl ? lookControl : camera;
    writeFloatField(limits, "minimumX", minimumX);
    writeFloatField(limits, "maximumX", maximumX);
}

bool SceneMissionKit::networkReachable()
{
    return Engine::current().service<Platform>().networkReachable();
}

bool SceneMissionKit::backKeyReleased()
{
    // Escape is the desktop's stand-in for the phone's back key; both arrive as "back".
    return Engine::current().service<InputActions>().released("back");
}

MissionKit& missionKit() { return Engine::current().service<MissionKitLink>().kit(); }

} // namespace gw
