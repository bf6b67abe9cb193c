/*
 * Runs the mission manager against the character kit's real player and weapon, so each check
 * crosses the whole path: a call on the manager or its notices goes through the kit link to the
 * player, and the result is read back from the player, PlayerPref, the HUD or the saved store. The
 * tests write the store first, then call startMission, and only then look up objects, since these
 * exist once the scene is loaded.
 */
#include "mission/MissionFixture.h"

#include "engine/graphics/Camera.h"
#include "game_state/PrefKeys.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/MouseLook.h"

namespace gw::test {
namespace {

// The mission scene with the character kit's own player rig behind the manager.
class SceneKitTest : public EngineTest {
protected:
    void startMission()
    {
        std::string error;
        ASSERT_TRUE(engine.scenes().loadNow("Mission", &error)) << error;
        // Switched off between the load and the first frame, so no spawned zombie can change the
        // health, kills or money that the tests compare exactly.
        if (Transform* spawner = GameObject::Find("Level1")->transform().Find("WaveManager/ZombieSpawner")) spawner->gameObject()->SetActive(false);
        frames(2);
    }
    GP_manager& gp() { return *GameObject::Find("GP_Manager")->GetComponent<GP_manager>(); }
    ExtraItemADs& notices() { return *GameObject::Find("GP_Manager")->GetComponent<ExtraItemADs>(); }
    MissionKit& kitLink() { return missionKit(); }
};

TEST_F(SceneKitTest, ThePlayerStandsAtTheLevelsStartAndReportsToTheHud)
{
    startMission();
    GameObject* player = kit::playerObject();
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->transform().position().z, 10.f, 1e-3f);
    EXPECT_EQ(PlayerPref::Health, 100);
    WeaponRounds rounds;
    ASSERT_TRUE(kitLink().weaponInHand(rounds));
    EXPECT_EQ(rounds.bulletsLeft, PlayerPref::BulletLeft);
    const std::string ammoText = GameObject::Find("HUD")->transform().Find("Menu/TxtAmmo")->gameObject()->GetComponent<Text>()->text;
    EXPECT_EQ(ammoText, std::to_string(PlayerPref::BulletLeft) + "/" + std::to_string(PlayerPref::Ammo));
}

// The level's start heading, on the first play of a scene and on its replay alike: the look
// control used to put the player back to heading 0 when it started after the placing.
TEST_F(SceneKitTest, ThePlayerFacesTheLevelsStartHeading)
{
    LoadError error;
    const nlohmann::json* found = engine.scenes().templates().find("mission_level1", error);
    ASSERT_NE(found, nullptr);
    // find gives a const pointer, so the level is edited as a copy and added again under the same
    // name before the scene loads.
    nlohmann::json level = *found;
    bool turned = false;
    for (nlohmann::json& child : level["children"])
        if (child.value("name", "") == "PlayerPosition") {
            child["components"][0]["PlayerLookRation"] = nlohmann::json::array({0, 90, 0});
            turned = true;
        }
    // Stops here if no child bears that name; otherwise the heading checks below would fail for a
    // reason unrelated to the look control.
    ASSERT_TRUE(turned);
    engine.scenes().templates().add("mission_level1", level);
    // Both passes share one engine, so the second load meets whatever state the first play left
    // behind.
    for (const char* play : {"first play", "replay"}) {
        startMission();
        GameObject* player = kit::playerObject();
        ASSERT_NE(player, nullptr);
        MouseLook* look = GameObject::Find("FPS Camera")->GetComponent<MouseLook>().get();
        ASSERT_NE(look, nullptr);
        EXPECT_NEAR(look->rotationY, 90.f, 1e-3f) << play;
        // The control's angle and the player's own transform are checked separately: a yaw of 90
        // turns forward from +z to +x, hence (1, 0) in x and z.
        const glm::vec3 forward = player->transform().forward();
        EXPECT_NEAR(forward.x, 1.f, 1e-3f) << play;
        EXPECT_NEAR(forward.z, 0.f, 1e-3f) << play;
    }
}

TEST_F(SceneKitTest, BulletPurchaseFillsTheWeaponInHand)
{
    Prefs::SetInt(PrefKeys::TotalDoller, 300);
    startMission();
    WeaponRounds before;
    ASSERT_TRUE(kitLink().weaponInHand(before));
    // Emptied first, so the count afterwards is what the purchase added.
    kitLink().setSpareRounds(0);
    notices().useButon_Bullet();
    WeaponRounds after;
    kitLink().weaponInHand(after);
    EXPECT_EQ(after.ammo, std::min(6, before.maxAmmo));
    // With room for 6 rounds the price is 100, 300 to 200; a weapon whose maxAmmo is 4 should end
    // with 4 rounds and the 300 untouched.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), before.maxAmmo >= 6 ? 200 : 300);
}

TEST_F(SceneKitTest, TimeOverKillsThePlayerAndPaysOnce)
{
    Prefs::SetInt(PrefKeys::TotalDoller, 50);
    startMission();
    PlayerPref::KillEnemy = 2;
    gp().Timeover(GameObject::Find("Main Camera")->transform().position());
    EXPECT_LE(kit::player()->hitPoints, 0.f);
    EXPECT_TRUE(PlayerPref::IsGameOver);  // the kit's player at its death
    engine.runSeconds(1.1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 66);
    EXPECT_TRUE(GameObject::Find("Main Camera")->GetComponent<Camera>()->colorGrading);
    // The 16 earned (50 to 66) is in by 1.1 s; two more seconds would show a second payment.
    engine.runSeconds(2.0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 66);
}

TEST_F(SceneKitTest, HealingGoesThroughThePlayer)
{
    Prefs::SetInt(PrefKeys::TotalDoller, 300);
    startMission();
    // 100 - 30 leaves 70, so the purchased 10 points fit below full health, for a price of 100.
    kit::player()->ApplyDamage(30.f, nullptr, false);
    EXPECT_EQ(PlayerPref::Health, 70);
    notices().useButon_health();
    EXPECT_EQ(PlayerPref::Health, 80);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 200);
}

} // namespace
} // namespace gw::test
