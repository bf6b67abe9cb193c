#pragma once
// The mission scene with its intro: the briefing lines, the fly-through camera and the skip
// button, as the menu path and the replay path play them.

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "game_state/AllMissionInfo.h"
#include "kits/touch/TouchControls.h"
#include "mission/LevelZombieInfo.h"
#include "mission/MissionFixture.h"
#include "mission/intro/FlythroughCameraController.h"
#include "mission/intro/Typewriter.h"

namespace gw::test {

class IntroTest : public MissionTest {
protected:
    LevelZombieInfo& builder() const { return *GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>(); }
    static Typewriter& line(const std::string& name) { return *at("/HUD/Briefing/" + name)->GetComponent<Typewriter>(); }
    static Camera& playerCamera() { return *GameObject::Find("Main Camera")->GetComponent<Camera>(); }
    FlythroughCameraController* flythrough() const
    {
        GameObject* rig = builder().FlyCamera.get();
        Transform* camera = rig ? rig->transform().Find("Camera") : nullptr;
        return camera ? camera->gameObject()->GetComponent<FlythroughCameraController>().get() : nullptr;
    }
    static bool wavesOn() { return at("/Level1/WaveManager")->activeSelf(); }
    static bool touchShown() { return TouchControls::Find()->IsShown(); }

    // Frames until the fly-through rig is switched on (the briefing done); false after `limit`.
    bool untilFlythrough(int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            if (builder().FlyCamera && builder().FlyCamera->activeSelf()) return true;
            frames(1);
        }
        return false;
    }
};

} // namespace gw::test
