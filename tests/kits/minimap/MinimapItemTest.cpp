/*
 * Checks that map icons mirror live objects: a MinimapItem on a game object is picked up by the
 * Minimap service, whose visibleIcons() builds the list from the current state of the items. Tests
 * change an item or its object and ask again, instead of expecting an earlier list to update. An
 * icon can be missing because the item is hidden, removed or disabled, or because its object is
 * inactive or destroyed; the tests try these ways separately.
 */
#include "kits/minimap/MinimapItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "kits/minimap/Minimap.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gw {
namespace {

class MinimapItemTest : public ::testing::Test {
protected:
    void SetUp() override { engine.scenes().createEmptyScene("Mission"); }
    // The kind is set after AddComponent, which works because the service reads an item's fields
    // when icons are requested, not when the component is added.
    MinimapItem* makeItem(const std::string& name, const std::string& kind, glm::vec3 position) {
        GameObject* go = engine.scenes().createObject(name);
        go->transform().setPosition(position);
        auto* item = go->AddComponent<MinimapItem>();
        item->kind = kind;
        return item;
    }
    // The order matters to callers: kinds come out in the order the items were created, and hiding
    // and showing one does not move it to the end.
    std::vector<std::string> drawnKinds() {
        std::vector<std::string> kinds;
        for (const MinimapIcon& icon : engine.service<Minimap>().visibleIcons()) kinds.push_back(icon.kind);
        return kinds;
    }
    Engine engine;
};

TEST_F(MinimapItemTest, IconsFollowTheirObjects) {
    MinimapItem* zombie = makeItem("Zombie", "enemy", {1, 0, 2});
    zombie->color = {1, 0, 0, 1};
    makeItem("Bomb", "bomb", {-4, 0, 9});
    auto icons = engine.service<Minimap>().visibleIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].kind, "enemy");
    EXPECT_EQ(icons[0].position, glm::vec3(1, 0, 2));
    EXPECT_EQ(icons[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(icons[1].position, glm::vec3(-4, 0, 9));

    zombie->gameObject()->transform().setPosition({5, 0, 5});
    zombie->gameObject()->transform().setEulerAngles({0, 90, 0});
    // The earlier list is a snapshot, so it must be fetched again to see the move. The object's
    // rotation about y, here 90 degrees, becomes the icon's yaw.
    icons = engine.service<Minimap>().visibleIcons();
    EXPECT_EQ(icons[0].position, glm::vec3(5, 0, 5));
    EXPECT_NEAR(icons[0].yawDegrees, 90.0f, 1e-3f);
}

TEST_F(MinimapItemTest, HideShowRemoveAndInactiveObjects) {
    MinimapItem* a = makeItem("A", "enemy", {});
    MinimapItem* b = makeItem("B", "computer", {});
    a->HideItem();
    EXPECT_EQ(drawnKinds(), std::vector<std::string>{"computer"});
    a->ShowItem();
    EXPECT_EQ(drawnKinds(), (std::vector<std::string>{"enemy", "computer"}));

    // A defused bomb: hidden, then removed; it cannot come back.
    EXPECT_TRUE(a->CallMethod("HideItem"));
    EXPECT_TRUE(a->CallMethod("RemoveItem"));
    a->ShowItem();
    EXPECT_TRUE(a->isRemoved());
    EXPECT_EQ(drawnKinds(), std::vector<std::string>{"computer"});
    EXPECT_EQ(engine.service<Minimap>().itemCount(), 1u);

    b->gameObject()->SetActive(false);
    EXPECT_TRUE(drawnKinds().empty());
    b->gameObject()->SetActive(true);
    // The object is active again, so this isolates the component's own enabled state as a second
    // reason for an icon to be left out.
    b->setEnabled(false);
    EXPECT_TRUE(drawnKinds().empty());
    b->setEnabled(true);
    EXPECT_EQ(drawnKinds().size(), 1u);

    Destroy(b->gameObject(), 1.0f);
    engine.runSeconds(1.0);
    // The extra frame carries the run past the one-second delay, so the check does not depend on
    // whether the destruction falls exactly on the last frame.
    engine.frame();
    EXPECT_TRUE(drawnKinds().empty());
    EXPECT_EQ(engine.service<Minimap>().itemCount(), 0u);
}

TEST_F(MinimapItemTest, ReadFromASceneFileHiddenAtStart) {
    // The scene names its component by text, so the class must be registered before loading.
    // makeItem() gets by without this because it uses the C++ type.
    engine.classes().add<MinimapItem>();
    const nlohmann::json scene = {
        {"objects", {
            {{"name", "Hostage"},
             {"transform", {{"position", {3, 0, 4}}}},
             {"components", {{{"type", "MinimapItem"}, {"kind", "friend"}, {"color", {0, 1, 0, 1}}, {"visible", false}}}}},
        }}};
    std::string error;
    ASSERT_TRUE(engine.scenes().loadFromJson(scene, "Level", &error)) << error;
    EXPECT_TRUE(drawnKinds().empty());
    Ref<MinimapItem> item = GameObject::Find("Hostage")->GetComponent<MinimapItem>();
    // The item loaded with visible false is still known to the service; showing it is enough, and
    // its kind, color and position come from the scene.
    item->ShowItem();
    const auto icons = engine.service<Minimap>().visibleIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].kind, "friend");
    EXPECT_EQ(icons[0].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(icons[0].position, glm::vec3(3, 0, 4));
}

} // namespace
} // namespace gw
