/*
 * Shoots a computer objective and checks that it counts once as an extra task, drops its minimap
 * icon and leaves its screen dark after a flicker. The fixture builds the computer by code inside
 * the mission scene and sets a goal of two extra tasks. One test calls FireAtComputer() directly,
 * the other fires the kit's ray at a collider and follows the hit through to the mission's
 * outcome.
 */
#include "mission/objectives/ComputerDestroy.h"

#include "ObjectiveFixture.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "kits/fps/ShotDispatch.h"
#include "kits/minimap/MinimapItem.h"

namespace gw::test {
namespace {

class ComputerDestroyTest : public ObjectiveTest {
protected:
    void SetUp() override
    {
        startMission();
        GP_MissionInfo info;
        info.TotalExtraItemTime = 3;
        info.IsExtraItemPick = true;
        // The goal of two gives the "1/2" and "2/2" banners, and keeps the mission open after a
        // single task.
        info.TotalExtraItemPick = 2;
        gp().applyMissionInfo(info);
        GameObject* root = make("Computer", {0.f, 50.f, 0.f});
        computer = root->AddComponent<ComputerDestroy>();
        screen = make("Screen", {0.f, 50.f, 0.f}, root)->AddComponent<MeshRenderer>();
        computer->lcd = screen->gameObject();
        computer->MMIcon = make("ComputerIcon", {0.f, 50.f, 0.f}, root)->AddComponent<MinimapItem>();
        frames(1);
    }
    ComputerDestroy* computer = nullptr;
    MeshRenderer* screen = nullptr;
};

TEST_F(ComputerDestroyTest, TheFirstShotDestroysItAndLaterShotsChangeNothing)
{
    computer->FireAtComputer();
    EXPECT_TRUE(computer->Firecomplete);
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 1);
    EXPECT_EQ(banner(), "Target Destroy  1/2");
    EXPECT_TRUE(computer->MMIcon->isRemoved());

    // The screen flickers while the tween runs, then stays dark.
    int flips = 0;
    bool was = screen->enabled();
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // Counts changes between neighbouring frames. More than 10 in 30 frames, half a second,
        // cannot come from the screen simply switching off once.
        flips += screen->enabled() != was;
        was = screen->enabled();
    }
    EXPECT_GT(flips, 10);
    seconds(0.6);
    EXPECT_FALSE(screen->enabled());
    EXPECT_EQ(GameObject::Find("ComputerIcon"), nullptr);

    GP_animation& banners = *GameObject::Find("GP_Manager")->GetComponent<GP_animation>();
    // A different text is put on the banner so that a second "Target Destroy" message would show.
    banners.ExtraTaskCompleteShow("something else");
    computer->FireAtComputer();
    frames(2);
    EXPECT_EQ(PlayerPref::ExtraTask_achivement, 1);
    EXPECT_EQ(banner(), "something else");
    EXPECT_EQ(Tween::Count(*computer->gameObject()), 0u);
    EXPECT_FALSE(screen->enabled());
}

TEST_F(ComputerDestroyTest, TheKitsShotOnTheLastTaskWithTheKillsDoneCompletesTheMission)
{
    kill(PlayerPref::TotalEnemy);
    EXPECT_EQ(gp().outcome(), GP_manager::Outcome::None);
    PlayerPref::ExtraTask_achivement = 1;  // a bomb defused earlier
    computer->gameObject()->setLayer(13);
    computer->gameObject()->AddComponent<BoxCollider>()->size = glm::vec3(1.f);
    frames(1);
    Shot shot;
    // The ray starts 5 units in front of the computer, whose 1-unit box sits at kEye, so it hits
    // after 4.5 units.
    shot.origin = kEye + glm::vec3(0.f, 0.f, -5.f);
    shot.direction = {0.f, 0.f, 1.f};
    shot.damage = 20.f;
    shot.mask = shots::defaultPlayerMask();
    ASSERT_TRUE(shots::fire(shot));
    EXPECT_TRUE(computer->Firecomplete);
    EXPECT_EQ(banner(), "Target Destroy  2/2");
    EXPECT_EQ(gp().outcome(), GP_manager::Outcome::Completed);
}

} // namespace
} // namespace gw::test
