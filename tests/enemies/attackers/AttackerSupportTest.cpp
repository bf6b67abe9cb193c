// An attacker placed without what it goes for is refused by name and stays out of play.
#include "enemies/attackers/AttackerSupport.h"

#include "enemies/attackers/Suicide.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace gw {
namespace {

// One row per field that an attacker cannot do without. The overrides text is pasted unchanged
// into the scene's JSON, so it must be a complete object, "{}" when nothing is given; missing must
// match the field name in the log message letter for letter.
struct MissingCase {
    const char* templ;
    const char* type;
    const char* overrides;  // JSON object of the fields that are given
    const char* missing;
    const char* sound;      // a clip it would start if it ran
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter in
// its output, instead of dumping the struct's bytes.
void PrintTo(const MissingCase& k, std::ostream* os) { *os << k.type << " without " << k.missing; }

class AttackerRefusalTest : public test::EngineTest, public ::testing::WithParamInterface<MissingCase> {
protected:
    // Searches by registered type name because the type differs from row to row and is known only
    // as text.
    Component* attacker(const char* type) {
        for (const auto& c : object("Placed")->components())
            if (c->type().name == type) return c.get();
        return nullptr;
    }
};

TEST_P(AttackerRefusalTest, IsRefusedWithItsObjectsNameAndSwitchedOff) {
    const MissingCase& k = GetParam();
    // Mark is there so that a row can fill one field with "@/Mark" and leave another empty.
    loadScene(std::string(R"({"objects": [
      {"name": "Mark", "transform": {"position": [0, 0, 1]}},
      {"template": "#)") + k.templ + R"(", "name": "Placed", "overrides": )" + k.overrides + "}]}");
    frames(1);
    const std::string expected = std::string(k.type) + " on 'Placed': no " + k.missing + " set";
    EXPECT_TRUE(engine.log().containsFragment(expected)) << expected;
    Component* c = attacker(k.type);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->enabled());
    // Besides being disabled, the component must have no timed call pending, since one could still
    // set it going later.
    EXPECT_FALSE(c->IsInvoking());
    // Long enough for the slowest of these sounds: the laugher's first line comes 4 s after a
    // proper start.
    engine.runSeconds(12.0);
    EXPECT_EQ(engine.service<AudioService>().timesStarted(k.sound), 0);
    EXPECT_TRUE(object("Placed")) << "left in the scene, inert";
}

// CarMovement has two rows, each giving one point and leaving out the other, so that each check is
// proved by itself.
INSTANTIATE_TEST_SUITE_P(
    Templates, AttackerRefusalTest,
    ::testing::Values(MissingCase{"attacker_ambusher", "AttackonCamera", "{}", "Target_", "scream"},
                      MissingCase{"attacker_car", "CarMovement", R"({"CarMovement.P2": "@/Mark"})", "P1", "car_engine"},
                      MissingCase{"attacker_car", "CarMovement", R"({"CarMovement.P1": "@/Mark"})", "P2", "car_engine"},
                      MissingCase{"attacker_dog", "DogEating", "{}", "Target_", "dog_eating"},
                      MissingCase{"attacker_laugher", "EvilLaughing3level", "{}", "Target_", "laugh"},
                      MissingCase{"attacker_bomber", "Suicide", "{}", "Target_", "none"}));

// A plain TEST_F on the parameterised fixture, so GetParam must not be called here.
TEST_F(AttackerRefusalTest, ARefusedBomberIsNotSetOffEvenWhenShot) {
    loadScene(R"({"objects": [
      {"name": "GP_Manager"},
      {"template": "#attacker_bomber", "name": "Placed"}]})");
    frames(1);
    auto* s = object("Placed")->GetComponent<Suicide>().get();
    ASSERT_FALSE(s->enabled());
    // Disabling a component does not stop others from calling its methods, so Attack itself has to
    // turn the call away; isDead staying false shows that it did.
    s->Attack();
    EXPECT_FALSE(s->isDead);
}

} // namespace
} // namespace gw
