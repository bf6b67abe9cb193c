// What the player sees and hears of a round: the gun's sound and muzzle flash, and where the
// round lands, sparks on the world or blood on a body, counted for the hit marker when it
// lands on something the player fights.
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleBurst.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponEffects.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace gw::test {
namespace {

class WeaponFeedbackTest : public FpsLevelTest {
protected:
    void SetUp() override {
        PlayerPref::primarygun = 1;  // M4 in hand
        PlayerPref::secondarygun = 0;
        loadLevel();
        frames(1);
        m4 = object("Weapons")->GetComponent<WeaponSet>()->current();
        ASSERT_EQ(m4->gameObject()->name(), "M4");
        m4->stats.spread = 0.f;
        effects = object("FPS Player")->GetComponent<WeaponEffects>().get();
        sparks = burst("Sparks");
        blood = burst("Blood");
        effects->sparks = Ref<GameObject>(sparks->gameObject());
        effects->blood = Ref<GameObject>(blood->gameObject());
    }
    ParticleBurst* burst(const char* name) {
        GameObject* o = engine.scenes().createObject(name);
        auto* b = o->AddComponent<ParticleBurst>();
        b->playOnEnable = false;
        return b;
    }
    void fireOnce() {
        frames(10);  // past the fire-rate wait
        ASSERT_TRUE(m4->Fire());
    }
    Weapon* m4 = nullptr;
    WeaponEffects* effects = nullptr;
    ParticleBurst* sparks = nullptr;
    ParticleBurst* blood = nullptr;
};

TEST_F(WeaponFeedbackTest, WhereARoundLandsDecidesSparksOrBloodAndTheHitMarker) {
    struct Case {
        const char* what;
        int layer;
        const char* hook;  // a stand-in put on the box, or nullptr
        bool target, flesh;
    };
    const Case cases[] = {
        {"a wall", 0, nullptr, false, false},
        {"a zombie", 13, "FakeZombie", true, true},
        {"a relay computer", 13, "FakeComputer", true, false},
        {"a bomber", 23, "FakeBomber", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* box = this->box(c.what, c.layer, eye() + glm::vec3(0, 0, 6));
        if (c.hook) box->AddComponent(*engine.classes().find(c.hook));
        const int hits = effects->targetHits, impacts = effects->impactsShown;
        sparks->takePlacedPlays();
        blood->takePlacedPlays();
        fireOnce();
        EXPECT_EQ(effects->impactsShown, impacts + 1);
        EXPECT_EQ(effects->targetHits, hits + (c.target ? 1 : 0));
        const auto splashes = blood->takePlacedPlays(), flashes = sparks->takePlacedPlays();
        ASSERT_EQ(splashes.size(), c.flesh ? 1u : 0u);
        ASSERT_EQ(flashes.size(), c.flesh ? 0u : 1u);
        // on the box's near face, thrown back toward the shooter
        const ParticleBurst::Placed& at = c.flesh ? splashes.front() : flashes.front();
        EXPECT_NEAR(at.position.z, eye().z + 5.5f, 0.1f);
        EXPECT_LT(at.up.z, -0.9f);
        Destroy(box);
        frames(1);
    }
}

TEST_F(WeaponFeedbackTest, EveryPelletMarksItsOwnPlace) {
    m4->stats.pellets = 3;
    m4->stats.spread = 6.f;
    box("Wall", 0, eye() + glm::vec3(0, 0, 6), glm::vec3(8.f, 8.f, 1.f));
    fireOnce();
    const auto marks = sparks->takePlacedPlays();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NE(marks[0].position, marks[1].position);
    // a burst nobody draws (headless) keeps a bounded list
    for (int i = 0; i < 200; ++i) sparks->PlayAt({0, 1, 0}, {0, 1, 0});
    EXPECT_EQ(sparks->takePlacedPlays().size(), ParticleBurst::kMaxPlacedPerFrame);
}

TEST_F(WeaponFeedbackTest, EachRoundIsHeardAndFlashesForAMoment) {
    auto* source = object("FPS Player")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    m4->audio = Ref<AudioSource>(source);
    m4->fireClip = "m4_shot";
    m4->emptyClip = "rifle_empty";
    GameObject* flash = engine.scenes().createObject("MuzzleFlash");
    flash->SetParent(m4->gameObject());
    flash->SetActive(false);
    m4->muzzleFlash = Ref<GameObject>(flash);
    AudioService& audio = engine.service<AudioService>();

    fireOnce();
    EXPECT_EQ(audio.timesStarted("m4_shot"), 1);
    EXPECT_TRUE(flash->activeSelf());
    frames(2);
    EXPECT_TRUE(flash->activeSelf()) << "a flash lasts a few frames";
    frames(2);
    EXPECT_FALSE(flash->activeSelf()) << Weapon::kMuzzleFlashSeconds << " s of scaled time";

    // Put away while it flashes, the gun leaves no flash behind.
    fireOnce();
    ASSERT_TRUE(flash->activeSelf());
    m4->gameObject()->SetActive(false);
    EXPECT_FALSE(flash->activeSelf());
    m4->gameObject()->SetActive(true);

    // A dry magazine clicks instead, with no flash.
    m4->bulletsLeft = 0;
    m4->ammo = 0;
    frames(10);
    EXPECT_FALSE(m4->Fire());
    EXPECT_EQ(audio.timesStarted("rifle_empty"), 1);
    EXPECT_FALSE(flash->activeSelf());
}

} // namespace
} // namespace gw::test
