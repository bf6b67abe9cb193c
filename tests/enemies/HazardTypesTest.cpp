/*
 * Loads hazard and marker components by type name from small scenes, once to run them together and
 * once to see a broken template reference stop the load.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

class HazardTypesTest : public test::EngineTest {};

// Level templates name these types; a scene that uses them all loads, and the editor markers
// change nothing in play.
TEST_F(HazardTypesTest, EveryHazardAndMarkerLoadsFromASceneFile) {
    // The snowman has no targetObj; the scene must still load and run, and the last check looks
    // for the log line that reports it.
    loadScene(R"({"objects": [
      {"name": "Generator", "tag": "generator", "components": [{"type": "explosivesgenerator", "Allbarrels": []}]},
      {"name": "Mine", "components": [{"type": "MeshRenderer"}, {"type": "MineLight"}]},
      {"name": "Snowman", "components": [{"type": "snowman", "seeDistance": 40, "behaviour": "hidden"}]},
      {"name": "Bob", "components": [{"type": "MovePointout"}]},
      {"name": "Look", "transform": {"position": [1, 2, 3]}, "components": [{"type": "LookTarget"}]},
      {"name": "Move", "transform": {"position": [4, 5, 6]}, "components": [{"type": "MovePoint"}]}]})");
    frames(30);
    // Compared without a tolerance, so the smallest drift over the 30 frames fails.
    EXPECT_EQ(object("Look")->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(object("Move")->transform().position(), glm::vec3(4, 5, 6));
    EXPECT_TRUE(engine.log().containsFragment("snowman on 'Snowman': no targetObj"));
}

TEST_F(HazardTypesTest, ASnowmanNamingAMissingExplosionTemplateIsRefusedAtLoad) {
    // The "#" marks a template reference; the error must contain the name that could not be found.
    const std::string error = sceneError(R"({"objects": [
      {"name": "Snowman", "components": [{"type": "snowman", "exploderObj": "#no_such_blast"}]}]})");
    EXPECT_NE(error.find("no_such_blast"), std::string::npos) << error;
}

} // namespace
} // namespace gw
