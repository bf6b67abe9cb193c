#pragma once
// LevelZombieInfo: builds the chosen mission's level into the mission scene and releases
// the level's end enemy ("FinalZombie") once one kill remains.
//
// The level is the entry LevelNo - 1 of GOLevel (mission numbers count from 1). A LevelNo
// that names no level (a fresh process has LevelNo 0) falls back to MissionNo; when neither
// names a level, or the level lacks "PlayerPosition" (with a PlayerAngle), "FlyingCamera" or
// "otherobject", the fault is logged by name and the game returns to the menu scene.
// "FinalZombie" is optional. A "FlyingCamera" without a FlythroughCameraController on its
// child "Camera" is built but logged: nothing ends its intro, and the skip button only
// switches the HUD row and the fire button on.
//
// Menu path: built when this component wakes (before any Start). Replay path: built by
// StartLevel_info through startinfo(). Either way the level's LevelMissionInfo values are
// applied to the GP_manager on the same object, and its LevelTargetAreas to the Target there
// (added when the object has none).

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class FlythroughCameraController;

class LevelZombieInfo : public Component {
    GW_COMPONENT(LevelZombieInfo, Component)
public:
    static void describe(TypeBuilder<LevelZombieInfo>& t);

    std::vector<TemplateRef> GOLevel;  // one level per mission, index mission number - 1
    int32_t levelno = 0;
    Ref<GameObject> End_Zombie;
    Ref<GameObject> FlyCamera;
    Ref<GameObject> Otherobject;
    Ref<GameObject> playerPosition;
    Ref<GameObject> playerRotation;  // the kit's look control; gets the start pose's pitch limits
    Ref<GameObject> menu, fire;      // switched on when the intro ends
    bool is_last_zombie_instantiate = false;

    void startinfo();
    void skipFlyCamera();
    void SetEnvironment();
    void Delaysmall() {}

    GameObject* level() const { return level_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Builds the level once; false (logged, back to the menu) when it cannot.
    bool buildLevel();
    int32_t levelIndex() const;
    bool takeParts(GameObject& root);
    void placePlayer();
    void applyMissionInfo(GameObject& root);
    void refuse(const std::string& why);
    // The fly-through's controller on "FlyingCamera/Camera", or null.
    FlythroughCameraController* flythrough() const;

    Ref<GameObject> level_;
    bool refused_ = false;
};

} // namespace gw
