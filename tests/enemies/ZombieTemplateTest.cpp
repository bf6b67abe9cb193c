// The zombie templates as the spawner copies them: what the kit's shots, blasts and the
// mission rely on must be there in every one.
#include "enemies/AI_For_Zombie.h"
#include "enemies/HeadShoot.h"
#include "enemies/Sample.h"
#include "enemies/ZombieTestScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace gw {
namespace {

using ZombieTemplateTest = test::ZombieScene;

TEST_F(ZombieTemplateTest, EveryZombieTemplateHasItsBodyHeadSoundsAndPoses)
{
    // The trace adds the template's name to each failure. A failed ASSERT leaves the whole test,
    // so the templates after it in the list then go unchecked.
    for (const char* name : {"zombie_walker", "zombie_runner"}) {
        SCOPED_TRACE(name);
        Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10}, name);
        ASSERT_TRUE(z);
        GameObject& root = *z->gameObject();
        EXPECT_EQ(root.layer(), 13);
        EXPECT_FLOAT_EQ(z->Zombie_power, 100.f);
        EXPECT_TRUE(root.GetComponent<CapsuleCollider>());
        EXPECT_TRUE(root.GetComponent<Sample>());
        EXPECT_TRUE(root.GetComponent<NavMeshAgent>());
        ASSERT_TRUE(root.GetComponent<AudioSource>());
        EXPECT_FALSE(root.GetComponent<AudioSource>()->playOnAwake);

        // Find looks the head up by its exact name, and it must be on the same layer as the root
        // and carry its own collider, so that a hit on it can be told from one on the body.
        Transform* head = root.transform().Find("Head");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->gameObject()->layer(), 13);
        EXPECT_TRUE(head->gameObject()->GetComponent<HeadShoot>());
        EXPECT_TRUE(head->gameObject()->GetComponent<SphereCollider>());

        // The fields hold bare clip names; the path is built as audio/<name>.wav under the assets
        // folder, so a misspelt name shows up here as a missing file.
        for (const std::string& clip : {z->acHurt, z->acDeath, z->acGrowl, z->acAttack})
            EXPECT_TRUE(std::filesystem::exists(engine.assetsDir() / "audio" / (clip + ".wav"))) << clip;

        Ref<Animator> anim = root.GetComponent<Animator>();
        ASSERT_TRUE(anim && anim->hasStates());
        // Play reports whether it found the state, so asking for each one in turn is enough to
        // prove that it exists.
        for (const char* state : {"hit", "death1", "death2"}) EXPECT_TRUE(anim->Play(state)) << state;
        // The frame lets the removal go through before the next template is copied to the same
        // spot.
        Destroy(&root);
        frames(1);
    }
}

} // namespace
} // namespace gw
