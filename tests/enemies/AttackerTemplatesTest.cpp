// The attacker templates as a level places them, with their targets given as overrides: every
// one loads, wakes and starts, and carries what its component and the kit rely on.
#include "enemies/attackers/AttackonCamera.h"
#include "enemies/attackers/CarMovement.h"
#include "enemies/attackers/DogEating.h"
#include "enemies/attackers/EvilLaughing3level.h"
#include "enemies/attackers/Suicide.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

namespace gw {
namespace {

// The constructor builds a fresh level for each test but runs no frame, so a test must call
// frames() before it checks anything that a component does when it starts or updates.
class AttackerTemplatesTest : public test::EngineTest {
protected:
    AttackerTemplatesTest() {
        // Requested before the level is built, since the level holds a NavMeshSurface and the
        // attackers' agents are expected to stand on its mesh.
        engine.service<Navigation>();
        // The ground box is 1 high and centred at y = -0.5, so its top is y = 0 and it reaches
        // from -40 to 40 in x and z; every attacker must stand inside that square at height 0. An
        // override starting with "@/" names an object from the scene root, while "@../" goes
        // through the attacker's parent, so "@../Waypoints/P1" is found through the car's sibling.
        engine.scenes().templates().add("attacker_test_level", nlohmann::json::parse(R"({
          "name": "Level",
          "components": [{"type": "NavMeshSurface"}],
          "children": [
            {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
             "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]},
            {"name": "Waypoints", "children": [
              {"name": "P1", "transform": {"position": [0, 0, 0]}},
              {"name": "P2", "transform": {"position": [10, 0, 10]}}]},
            {"name": "FlyingCamera", "children": [
              {"name": "Camera", "transform": {"position": [0, 2, -30]}, "components": [{"type": "FlythroughCameraController"}]}]},
            {"name": "AllZombie"},
            {"name": "OtherDog", "active": false},
            {"template": "#attacker_ambusher", "name": "Ambusher", "transform": {"position": [20, 0, 20]},
             "overrides": {"AttackonCamera.Target_": "@/FPS Player"}},
            {"template": "#attacker_car", "name": "Car", "transform": {"position": [-20, 0, -20]},
             "overrides": {"CarMovement.P1": "@../Waypoints/P1", "CarMovement.P2": "@../Waypoints/P2"}},
            {"template": "#attacker_dog", "name": "Dog", "transform": {"position": [-20, 0, 20]},
             "overrides": {"DogEating.Target_": "@../FlyingCamera/Camera", "DogEating.FlyingCAmera": "@../FlyingCamera/Camera",
                           "DogEating.OtherDog": "@../OtherDog"}},
            {"template": "#attacker_laugher", "name": "Laugher", "transform": {"position": [20, 0, -20]},
             "overrides": {"EvilLaughing3level.Target_": "@/FPS Player", "EvilLaughing3level.AllZombie": "@../AllZombie"}},
            {"template": "#attacker_bomber", "name": "Bomber", "transform": {"position": [0, 0, 35]},
             "overrides": {"Suicide.Target_": "@/FPS Player"}}
          ]
        })"));
        // The player must exist before the level is instantiated, because three overrides refer to
        // it as "@/FPS Player".
        GameObject* fps = engine.scenes().createObject("FPS Player");
        // The bomber stands at z = 35, so this puts the player 70 away from it, the distance the
        // first test expects.
        fps->transform().setPosition({0, 0, -35});
        fps->wake();
        // Zero offset and identity rotation keep the positions in the template equal to world
        // positions.
        level = Instantiate(TemplateRef{"attacker_test_level"}, glm::vec3(0), glm::quat(1, 0, 0, 0)).get();
    }
    // The name must be that of a child in the level template, since the result of Find is used
    // without a check.
    GameObject* placed(const std::string& name) { return level->transform().Find(name)->gameObject(); }
    // An empty reference gives false, so an unset source and a missing file fail the same check.
    // The clip is stored without folder or extension: a clip "x" is looked for as audio/x.wav
    // under the assets directory.
    bool clipExists(const Ref<AudioSource>& s) {
        return s && std::filesystem::exists(engine.assetsDir() / "audio" / (s->clip + ".wav"));
    }
    // A rider keeps its Animator on a child called "Zombie", not on itself. The child must exist;
    // the result is null if it has no Animator.
    static Animator* modelOf(GameObject* rider) {
        return rider->transform().Find("Zombie")->gameObject()->GetComponent<Animator>().get();
    }

    GameObject* level = nullptr;
};

TEST_F(AttackerTemplatesTest, EveryAttackerWakesWithItsTargetAndStartsOnTheMesh) {
    ASSERT_NE(level, nullptr);
    frames(2);
    // The log covers the whole level, so this also catches a component other than the five checked
    // below.
    EXPECT_FALSE(engine.log().containsFragment("the component is switched off"));
    auto* ambusher = placed("Ambusher")->GetComponent<AttackonCamera>().get();
    auto* car = placed("Car")->GetComponent<CarMovement>().get();
    auto* dog = placed("Dog")->GetComponent<DogEating>().get();
    auto* laugher = placed("Laugher")->GetComponent<EvilLaughing3level>().get();
    auto* bomber = placed("Bomber")->GetComponent<Suicide>().get();
    // Held as base pointers so that one loop can check all five types. The null assertion in the
    // loop also guards the direct uses of car and bomber after it.
    const std::vector<Component*> all{ambusher, car, dog, laugher, bomber};
    for (Component* c : all) {
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->name());
        EXPECT_TRUE(c->enabled());
        EXPECT_TRUE(c->started());
        // An agent is optional: an attacker without one passes over this check instead of failing
        // it.
        if (Ref<NavMeshAgent> agent = c->GetComponent<NavMeshAgent>()) {
            EXPECT_TRUE(agent->isOnNavMesh());
        }
    }
    EXPECT_EQ(car->behavior, "FirstTarget");
    // The level declares this dog inactive, so it must have been switched on while the frames ran.
    EXPECT_TRUE(placed("OtherDog")->activeSelf());
    // From z = 35 to z = -35 is 70; the tolerance leaves room for a little movement in the first
    // frames.
    EXPECT_NEAR(bomber->playerDistance, 70.f, 0.5f) << "it measures the distance to the player it was given";
}

TEST_F(AttackerTemplatesTest, EveryTemplateCarriesItsSoundsStatesAndBodies) {
    frames(1);
    auto* ambusher = placed("Ambusher")->GetComponent<AttackonCamera>().get();
    EXPECT_TRUE(clipExists(ambusher->sound_scream));
    // The Zombie field points to a holder object, and the animated model is the child of the same
    // name below it.
    Animator* idle = ambusher->Zombie->transform().Find("Zombie")->gameObject()->GetComponent<Animator>().get();
    ASSERT_NE(idle, nullptr);
    // The result of Play serves as the check that the animator knows a state of this name.
    EXPECT_TRUE(idle->Play("Scream"));

    auto* car = placed("Car")->GetComponent<CarMovement>().get();
    for (const Ref<AudioSource>& s : {car->sound_CarCrash, car->sound_engine, car->sound_Monster}) EXPECT_TRUE(clipExists(s));
    EXPECT_FALSE(car->sound_engine->playOnAwake);
    EXPECT_TRUE(car->GetComponent<Collider>()) << "the body box";
    EXPECT_TRUE(car->GetComponent<NavMeshObstacle>());
    ASSERT_TRUE(car->Fire);
    // Comparing transform addresses proves a direct parent, so the fire moves with the car.
    EXPECT_EQ(car->Fire->transform().parent(), &car->transform());
    ASSERT_EQ(car->Zombie.size(), 2u);
    for (const Ref<GameObject>& rider : car->Zombie) {
        EXPECT_EQ(rider->transform().parent(), &car->transform()) << "riders ride along";
        // Must come before the state check, which dereferences the same pointer.
        ASSERT_NE(modelOf(rider.get()), nullptr);
        EXPECT_EQ(modelOf(rider.get())->currentStateName(), "carattack");
    }

    auto* dog = placed("Dog")->GetComponent<DogEating>().get();
    for (const Ref<AudioSource>& s : {dog->Dog_eatingSound, dog->Dog_Barking, dog->Dog_Bite}) EXPECT_TRUE(clipExists(s));
    EXPECT_TRUE(dog->agr);

    auto* laugher = placed("Laugher")->GetComponent<EvilLaughing3level>().get();
    for (const Ref<AudioSource>& s : {laugher->asEvilLaughing, laugher->asIWillKillYou, laugher->asAttack}) EXPECT_TRUE(clipExists(s));
    // Searched for anywhere below the laugher, so the check does not depend on what the model
    // child is called.
    EXPECT_TRUE(laugher->gameObject()->GetComponentInChildren<Animator>()->Play("attack"));

    GameObject* bomber = placed("Bomber");
    EXPECT_EQ(bomber->layer(), 23) << "the layer the kit's shots set a bomber off on";
    ASSERT_TRUE(bomber->GetComponent<Collider>());
    // Read from the component's own field rather than looked up on the object, so the test also
    // proves that the template fills the reference.
    Ref<Animator> anim = bomber->GetComponent<Suicide>()->anim;
    ASSERT_TRUE(anim);
    // Layer indices start at 0, so the weight of layer 1 can only be read if there are at least
    // two.
    EXPECT_GE(anim->layerCount(), 2);
    EXPECT_EQ(anim->GetLayerWeight(1), 0.f) << "the near pose is off until the player comes close";
}

} // namespace
} // namespace gw
