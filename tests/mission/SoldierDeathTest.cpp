// A soldier of the npc_soldier template killed in the real mission scene: the kit's NPC damage
// reports the kill to the mission manager once, takes the minimap icon away, renames the body,
// and the body part that took the killing hit reports its shot area.
#include "mission/MissionFixture.h"

#include "engine/core/TemplateRef.h"
#include "kits/fps/BodyPart.h"
#include "kits/fps/NpcDamage.h"
#include "kits/minimap/MinimapItem.h"

namespace gw::test {
namespace {

class SoldierDeathTest : public MissionTest {
protected:
    void SetUp() override
    {
        startMission();
        soldier = Instantiate(TemplateRef{"npc_soldier"}, {6.f, 0.f, 30.f}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(soldier);
        soldier->setName("Guard");
        iconObject = Ref<GameObject>(engine.scenes().createObject("Icon"));
        iconObject->SetParent(soldier.get());
        icon = iconObject->AddComponent<MinimapItem>();
        frames(1);
        player = GameObject::Find("FPS Player").get();
    }
    BodyPart& part(const char* name) { return *soldier->transform().Find(name)->gameObject()->GetComponent<BodyPart>(); }
    NpcDamage& damage() { return *soldier->GetComponent<NpcDamage>(); }
    static int stored(const std::string& key) { return Prefs::GetInt(key); }

    Ref<GameObject> soldier;
    Ref<GameObject> iconObject;
    MinimapItem* icon = nullptr;
    GameObject* player = nullptr;
};

TEST_F(SoldierDeathTest, TheKillingHitCountsOnceHidesTheIconAndRenamesTheBody)
{
    EXPECT_FALSE(part("Chest").Hit(60.f, player));
    EXPECT_EQ(textAt("/HUD/Menu/TxtKill"), "0/10");
    EXPECT_EQ(stored("Total Body"), 0) << "a hit that leaves hit points reports no shot area";
    EXPECT_TRUE(icon->visible);

    EXPECT_TRUE(part("Chest").Hit(40.f, player)) << "exactly no hit points left is a kill";
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
    EXPECT_EQ(textAt("/HUD/Menu/TxtKill"), "1/10");
    EXPECT_EQ(stored("Total Enemies Kills In All Missions"), 1);
    EXPECT_EQ(stored("Total Enemies Kill In Mission1"), 1);
    EXPECT_EQ(stored("Total Body"), 1);
    EXPECT_EQ(soldier->name(), "Deadbody");
    EXPECT_FALSE(icon->visible);
    EXPECT_TRUE(icon->isRemoved());

    // A dead soldier takes no more hits: nothing is counted twice.
    EXPECT_FALSE(part("Head").Hit(100.f, player));
    damage().ApplyDamage(100.f, player);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
    EXPECT_EQ(stored("Total Enemies Kills In All Missions"), 1);
    EXPECT_EQ(stored("Total HeadShot"), 0);

    seconds(1.1);
    EXPECT_FALSE(iconObject) << "the icon's object goes 1 s after the death";
    ASSERT_TRUE(soldier) << "the body stays a while";
}

TEST_F(SoldierDeathTest, TheShotAreaOfTheKillingHitIsCountedWhenThePlayerFired)
{
    struct Case { const char* part; float damage; bool byPlayer; const char* counted; };
    const Case cases[] = {
        {"Head", 34.f, true, "Total HeadShot"},   // x3 on the head: 102
        {"Legs", 150.f, true, "Total Leg"},
        {"Head", 34.f, false, nullptr},           // another NPC's shot: a kill, no shot area
        {nullptr, 100.f, true, nullptr},          // the damage component itself: no body part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part ? c.part : "(no part)") + (c.byPlayer ? " by the player" : " by an NPC"));
        Ref<GameObject> s = Instantiate(TemplateRef{"npc_soldier"}, {-6.f, 0.f, 30.f}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(s);
        frames(1);
        const int kills = PlayerPref::KillEnemy;
        const int heads = stored("Total HeadShot"), legs = stored("Total Leg");
        GameObject* attacker = c.byPlayer ? player : soldier.get();
        if (c.part) s->transform().Find(c.part)->gameObject()->GetComponent<BodyPart>()->Hit(c.damage, attacker);
        else s->GetComponent<NpcDamage>()->ApplyDamage(c.damage, attacker);
        EXPECT_EQ(PlayerPref::KillEnemy, kills + 1);
        EXPECT_EQ(stored("Total HeadShot") - heads + stored("Total Leg") - legs, c.counted ? 1 : 0);
        if (c.counted) {
            EXPECT_EQ(stored(c.counted), (std::string(c.counted) == "Total Leg" ? legs : heads) + 1);
        }
        if (c.counted && std::string(c.counted) == "Total HeadShot") {
            EXPECT_TRUE(shown("/HUD/HeadShoot"));
        }
    }
    EXPECT_EQ(stored("Total Enemies Kills In All Missions"), 4);
}

} // namespace
} // namespace gw::test
