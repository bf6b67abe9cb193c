#pragma once
// A headless stage for the scripted attackers: an 80 x 80 m floor with its navigation mesh,
// "GP_Manager" carrying a stand-in that records what a bomber tells the mission manager and
// the notices, and a plain object "Player" the attackers go for.

#include "support/TestEngine.h"

#include "engine/core/Component.h"
#include "game_state/hooks/BomberWarningHooks.h"
#include "game_state/hooks/TimeoverHooks.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace gw {

class AudioSource;

class MissionLossStandIn : public Component, public TimeoverHooks, public BomberWarningHooks {
    GW_COMPONENT(MissionLossStandIn, Component)
public:
    static void describe(TypeBuilder<MissionLossStandIn>& t);

    std::vector<glm::vec3> timeovers;  // positions, in call order
    int warnings = 0;

    void Timeover(glm::vec3 position) override { timeovers.push_back(position); }
    void ExtraTextShow_in() override { ++warnings; }
};

namespace test {

class AttackerScene : public EngineTest {
protected:
    AttackerScene();

    // A copy of the template at `at`, awake but not started: fill its fields, then run frames.
    GameObject* place(const std::string& templ, glm::vec3 at);
    // Registers a template from JSON text under `name`.
    void addTemplate(const std::string& name, const std::string& jsonText);

    // Times a clip has been started since the test began.
    int played(const std::string& clip);
    // The AudioSource on the child `child` of `root` (for the templates' sound children).
    static AudioSource* sourceOf(GameObject* root, const std::string& child);

    void seconds(double s) { engine.runSeconds(s); }
    // Runs frames until `done` holds, at most `limitSeconds` of game time; false on timeout.
    template <class Done>
    bool runUntil(Done done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60.0) && !done(); ++i) frames(1);
        return done();
    }

    MissionLossStandIn* mission = nullptr;
    GameObject* player = nullptr;
};

} // namespace test
} // namespace gw
