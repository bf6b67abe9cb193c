/*
 * Builds the level for the chosen mission, checks that it has the parts the intro and the player's
 * start need, then hands its values to the components on this object and places the player. Awake
 * does this at once, except on a replay, where startinfo does it and switches the intro objects
 * on. Both go through buildLevel, which remembers success and refusal alike, so neither is
 * repeated. Afterwards Update watches the kill count for the final enemy, and skipFlyCamera passes
 * a skip to the fly-through controller if there is one.
 */
#include "mission/LevelZombieInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game_state/PlayerPref.h"
#include "mission/GP_manager.h"
#include "mission/LevelMissionInfo.h"
#include "mission/objectives/LevelTargetAreas.h"
#include "mission/objectives/Target.h"
#include "mission/MissionKit.h"
#include "mission/PlayerAngle.h"
#include "mission/intro/FlythroughCameraController.h"
#include "mission/intro/Skip.h"

namespace gw {

GW_REGISTER_COMPONENT(LevelZombieInfo)

namespace {

constexpr float kDelaysmallSeconds = 0.5f;  // scaled time

GameObject* childOf(GameObject& parent, std::string_view name)
{
    Transform* t = parent.transform().Find(name);
    return t ? t->gameObject() : nullptr;
}

} // namespace

void LevelZombieInfo::describe(TypeBuilder<LevelZombieInfo>& t)
{
    t.field("GOLevel", &LevelZombieInfo::GOLevel)
        .field("End_Zombie", &LevelZombieInfo::End_Zombie)
        .field("FlyCamera", &LevelZombieInfo::FlyCamera)
        .field("Otherobject", &LevelZombieInfo::Otherobject)
        .field("playerPosition", &LevelZombieInfo::playerPosition)
        .field("playerRotation", &LevelZombieInfo::playerRotation)
        .field("menu", &LevelZombieInfo::menu)
        .field("fire", &LevelZombieInfo::fire);
    t.method("startinfo", &LevelZombieInfo::startinfo)
        .method("skipFlyCamera", &LevelZombieInfo::skipFlyCamera)
        .method("SetEnvironment", &LevelZombieInfo::SetEnvironment)
        .method("Delaysmall", &LevelZombieInfo::Delaysmall);
}

void LevelZombieInfo::Awake()
{
    // Copied before the replay check, because startinfo needs it later when levelIndex picks the
    // template.
    levelno = PlayerPref::LevelNo;
    if (PlayerPref::IsReplayGame) return;
    if (buildLevel()) Invoke("Delaysmall", kDelaysmallSeconds);
}

void LevelZombieInfo::Start()
{
    // The PlayerPref values are static and outlive this component, so what an earlier mission left
    // in them is cleared here.
    PlayerPref::Total_Enemy_Instantitale = 0;
    is_last_zombie_instantiate = false;
    PlayerPref::isSkipCamera = false;
}

void LevelZombieInfo::Update()
{
    // End_Zombie is empty until a level is built, and stays empty for a level without a
    // "FinalZombie".
    if (is_last_zombie_instantiate || !End_Zombie) return;
    // With TotalEnemy 10 the enemy appears at 9 kills. The >= also catches a count that jumps past
    // 9 between two frames, and with TotalEnemy 1 it holds before any kill.
    if (PlayerPref::KillEnemy + 1 >= PlayerPref::TotalEnemy) {
        End_Zombie->SetActive(true);
        is_last_zombie_instantiate = true;
    }
}

void LevelZombieInfo::startinfo()
{
    // When Awake has already built the level this returns true without building a second one, and
    // only the two objects are switched on.
    if (!buildLevel()) return;
    if (Otherobject) Otherobject->SetActive(true);
    if (FlyCamera) FlyCamera->SetActive(true);
}

int32_t LevelZombieInfo::levelIndex() const
{
    const auto count = static_cast<int32_t>(GOLevel.size());
    // With 20 levels, levelno 7 gives index 6, while levelno 0 or 21 falls through to MissionNo. A
    // result of -1 means that neither number names a level.
    if (levelno >= 1 && levelno <= count) return levelno - 1;
    if (PlayerPref::MissionNo >= 1 && PlayerPref::MissionNo <= count) return PlayerPref::MissionNo - 1;
    return -1;
}

bool LevelZombieInfo::buildLevel()
{
    if (level_) return true;
    // After a refusal the menu scene has been asked for, so a later call must not build, log or
    // load again.
    if (refused_) return false;
    const int32_t index = levelIndex();
    if (index < 0) {
        refuse("mission " + std::to_string(PlayerPref::MissionNo) + " (level " + std::to_string(levelno) +
               ") has no level: " + std::to_string(GOLevel.size()) + " levels are listed");
        return false;
    }
    const TemplateRef& templ = GOLevel[static_cast<std::size_t>(index)];
    if (!templ.valid()) {
        refuse("mission " + std::to_string(index + 1) + " has no level template in the level list");
        return false;
    }
    Ref<GameObject> copy = Instantiate(templ);
    if (!copy) {
        refuse("level template '" + templ.name + "' could not be built");
        return false;
    }
    // level_ is set only once the parts are accepted, so level() never returns a refused copy, and
    // the copy is destroyed rather than left in the scene.
    if (!takeParts(*copy)) {
        Destroy(copy.get());
        return false;
    }
    level_ = copy;
    applyMissionInfo(*copy);
    // Needs playerPosition, which takeParts has filled in.
    placePlayer();
    return true;
}

bool LevelZombieInfo::takeParts(GameObject& root)
{
    GameObject* flying = childOf(root, "FlyingCamera");
    GameObject* other = childOf(root, "otherobject");
    GameObject* start = childOf(root, "PlayerPosition");
    // Gathers every missing part before refusing, so one log line names them all.
    std::string missing;
    if (!start) missing += " \"PlayerPosition\"";
    else if (!start->GetComponent<PlayerAngle>()) missing += " \"PlayerPosition\" with its PlayerAngle";
    if (!flying) missing += " \"FlyingCamera\"";
    if (!other) missing += " \"otherobject\"";
    if (!missing.empty()) {
        refuse("level '" + root.name() + "' lacks" + missing);
        return false;
    }
    // The members are assigned only after the check, so a refused level leaves them as they were.
    FlyCamera = Ref<GameObject>(flying);
    Otherobject = Ref<GameObject>(other);
    playerPosition = Ref<GameObject>(start);
    End_Zombie = Ref<GameObject>(childOf(root, "FinalZombie"));
    if (!flythrough())
        Log::error("Level '{}' has no FlythroughCameraController on \"FlyingCamera/Camera\": its intro never ends by "
                   "itself, only the skip button releases the enemies", root.name());
    return true;
}

void LevelZombieInfo::placePlayer()
{
    // Dereferenced without a test because takeParts refuses a level whose "PlayerPosition" has no
    // PlayerAngle; call this only after it has succeeded.
    const PlayerAngle& angle = *playerPosition->GetComponent<PlayerAngle>();
    missionKit().placePlayer(playerPosition->transform().position(), angle.PlayerLookRation.y, angle.minimumX,
                             angle.maximumX, playerRotation.get());
}

void LevelZombieInfo::applyMissionInfo(GameObject& root)
{
    auto values = root.GetComponent<LevelMissionInfo>();
    auto manager = GetComponent<GP_manager>();
    // A level without its own values is accepted, and the manager then keeps those it has.
    if (values && manager) manager->applyMissionInfo(values->GPMissionInfo);
    if (auto areas = root.GetComponent<LevelTargetAreas>()) {
        Target* target = GetComponent<Target>().get();
        // Added only when the level brings target areas, so other levels do not gain a Target
        // here.
        if (!target) target = gameObject()->AddComponent<Target>();
        target->applyAreas(areas->GPTargetArea);
    }
}

void LevelZombieInfo::refuse(const std::string& why)
{
    refused_ = true;
    Log::error("Mission level not built: {}; back to the menu", why);
    Engine::current().scenes().LoadScene(0);
}

void LevelZombieInfo::skipFlyCamera()
{
    // A fly-through without its controller (logged when the level was built) cannot end the
    // intro: the skip still gives the player the HUD row and the fire button.
    if (FlythroughCameraController* intro = flythrough()) intro->delay();
    else SetEnvironment();
    // Runs whichever way the intro was skipped, with or without a controller.
    if (Otherobject)
        if (Skip* skip = Otherobject->GetComponent<Skip>().get()) skip->SkipF();
    PlayerPref::isSkipCamera = true;
}

FlythroughCameraController* LevelZombieInfo::flythrough() const
{
    // FlyCamera is empty before a level is built, so the result is then null and a skip goes
    // straight to SetEnvironment.
    GameObject* camera = FlyCamera ? childOf(*FlyCamera, "Camera") : nullptr;
    return camera ? camera->GetComponent<FlythroughCameraController>().get() : nullptr;
}

void LevelZombieInfo::SetEnvironment()
{
    if (menu) menu->SetActive(true);
    if (fire) fire->SetActive(true);
}

} // namespace gw
