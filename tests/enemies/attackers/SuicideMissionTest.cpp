// A bomber in the real mission scene: shot from afar it still loses the mission, once.
#include "enemies/attackers/Suicide.h"

#include "engine/core/TemplateRef.h"
#include "game_state/PrefKeys.h"
#include "kits/fps/ShotDispatch.h"
#include "mission/MissionFixture.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using Outcome = GP_manager::Outcome;

// Places bombers relative to the player and gives them their target before any frame runs, since
// one that starts without a target is refused.
class SuicideMissionTest : public test::MissionTest {
protected:
    Suicide* bomber(glm::vec3 offset) {
        GameObject* fps = GameObject::Find("FPS Player").get();
        const glm::vec3 at = fps->transform().position() + offset;
        auto* s = Instantiate(TemplateRef{"attacker_bomber"}, at, glm::quat(1, 0, 0, 0))->GetComponent<Suicide>().get();
        s->Target_ = Ref<GameObject>(fps);
        return s;
    }
};

TEST_F(SuicideMissionTest, ABomberShotFromAfarLosesTheMissionAndASecondOneChangesNothing) {
    startMission();
    Suicide* far = bomber({0, 0, 25});
    frames(2);
    // Read after the two frames, because the bomber may have moved, and just before the shot, so
    // that the blast's position can be compared exactly.
    const glm::vec3 at = far->transform().position();
    Shot shot;
    // The shot starts 1.5 m in front of the bomber, on the player's side, and flies away from the
    // player. The player is about 25 m off, so it is the hit that sets the bomber off, not
    // closeness.
    shot.origin = at + glm::vec3(0, 1.f, -1.5f);
    shot.direction = {0, 0, 1};
    shot.mask = shots::defaultPlayerMask();
    ASSERT_TRUE(shots::fire(shot));

    EXPECT_EQ(gp().outcome(), Outcome::Failed);
    ASSERT_EQ(kit.damages.size(), 1u);
    EXPECT_EQ(kit.damages[0], 200.f);
    ASSERT_EQ(kit.explosions.size(), 1u);
    EXPECT_EQ(kit.explosions[0], at) << "the blast is where the bomber stood";
    seconds(1.05);
    EXPECT_TRUE(shown("/HUD/GameOver"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 12);

    // At 2 m this one goes off without a shot. Its isDead turns true, yet the damage, the blast
    // count and the stored total stay as the first bomber left them.
    Suicide* near = bomber({0, 0, 2});
    frames(2);
    EXPECT_TRUE(near->isDead);
    EXPECT_EQ(kit.damages.size(), 1u) << "the mission has one outcome";
    EXPECT_EQ(kit.explosions.size(), 1u);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 12);
}

} // namespace
} // namespace gw
