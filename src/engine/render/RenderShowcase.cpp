/*
 * Assembles a fixed street scene from engine objects for rendering. buildShowcaseScene starts an
 * empty scene, then lays the ground, props, characters, sign, sparks and two cameras, and adds the
 * HUD if asked. Small helpers create an object, place it and attach its component. Variation comes
 * from integer arithmetic on the loop index instead of random numbers, so equal counts give the
 * same layout on each run. The characters play states from the set that writeShowcaseAssets puts
 * on disk.
 */
#include "engine/render/RenderShowcase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fstream>

namespace gw {

namespace {

// The position is set after parenting, so it is read relative to the parent when there is one.
GameObject* make(Engine& engine, const char* name, glm::vec3 position, GameObject* parent = nullptr) {
    GameObject* object = engine.scenes().createObject(name);
    if (parent != nullptr) object->SetParent(parent, false);
    object->transform().setLocalPosition(position);
    return object;
}

// Returns the component so that callers can chain one more setting, such as shadow or glow.
MeshRenderer* addMesh(GameObject* object, const char* shape, glm::vec4 color) {
    auto* mesh = object->AddComponent<MeshRenderer>();
    mesh->shape = shape;
    mesh->color = color;
    return mesh;
}

// Builds one figure from eight meshes under an unscaled root, so each part's scale affects that
// part alone. Heights follow from the 2-tall capsule: the body, scaled 0.42 in y, is 0.84 tall and
// spans 0.55 to 1.39, and the legs reach up to 0.56 to meet it.
void addCharacter(Engine& engine, int index, glm::vec3 at) {
    GameObject* root = make(engine, "Zombie", at);
    // Facing varies from 150 to 209 degrees around a half turn. Index 0 gives 150, and index 3
    // gives 180 + 69 % 60 - 30 = 159.
    root->transform().setLocalEulerAngles({0.0f, 180.0f + static_cast<float>(index * 23 % 60) - 30.0f, 0.0f});
    auto* animator = root->AddComponent<Animator>();
    animator->setStateSet("walker");
    // These names must match the states in walker.json. Walk is listed twice, so two of every five
    // characters walk.
    static const char* states[] = {"Walk", "Idle", "Attack", "Walk", "Death"};
    animator->Play(states[index % 5]);
    const glm::vec4 skin(0.46f, 0.52f, 0.40f, 1.0f), cloth(0.30f, 0.30f, 0.34f, 1.0f);
    GameObject* body = make(engine, "Body", {0.0f, 0.97f, 0.0f}, root);
    body->transform().setLocalScale({0.55f, 0.42f, 0.38f});
    // The body alone asks for a shadow, which makes one per character rather than one per part.
    addMesh(body, "capsule", cloth)->shadow = true;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* leg = make(engine, "Leg", {0.13f * side, 0.3f, 0.0f}, root);
        leg->transform().setLocalScale({0.17f, 0.26f, 0.17f});
        addMesh(leg, "capsule", {0.22f, 0.22f, 0.25f, 1.0f});
    }
    GameObject* head = make(engine, "Head", {0.0f, 1.62f, 0.04f}, root);
    head->transform().setLocalScale(glm::vec3(0.34f));
    addMesh(head, "sphere", skin);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = make(engine, "Arm", {0.36f * side, 1.2f, 0.25f}, root);
        // Tilting by 80 degrees lays the capsule's long y axis almost flat along z, so the arms
        // reach out in front.
        arm->transform().setLocalEulerAngles({80.0f, 0.0f, 0.0f});
        arm->transform().setLocalScale({0.14f, 0.3f, 0.14f});
        addMesh(arm, "capsule", skin);
        // The offset from the head's centre is about 0.17, the head's radius, so half of each eye
        // stands out of the surface.
        GameObject* eye = make(engine, "Eye", {0.08f * side, 1.66f, 0.19f}, root);
        eye->transform().setLocalScale(glm::vec3(0.05f));
        addMesh(eye, "sphere", {0.95f, 0.35f, 0.15f, 1.0f})->SetFloat("glow", 1.6f);
    }
}

// Places prop i on a grid of 25 columns per row, with columns 0 to 11 left of the street and the
// rest right. The kind repeats every six props and the palette every five. Each kind then adjusts
// the grid position, so several stand nearer the road than their column suggests. Prop 27 is in
// row 1, column 2: x = -(7 + 2 * 2.6) = -12.2 and z = 10.
void addProp(Engine& engine, int i) {
    const int row = i / 25, column = i % 25;
    const float side = column < 12 ? -1.0f : 1.0f;
    const float x = side * (7.0f + static_cast<float>(column % 12) * 2.6f);
    const float z = 4.0f + static_cast<float>(row) * 6.0f;
    static const glm::vec4 palette[] = {
        {0.42f, 0.38f, 0.33f, 1.0f}, {0.36f, 0.39f, 0.41f, 1.0f}, {0.47f, 0.43f, 0.36f, 1.0f},
        {0.31f, 0.34f, 0.31f, 1.0f}, {0.52f, 0.35f, 0.28f, 1.0f},
    };
    const glm::vec4 color = palette[i % 5];
    GameObject* prop = make(engine, "Prop", {x, 0.0f, z});
    switch (i % 6) {
    case 0: case 1: { // buildings along the street
        // Heights run from 3 to 9.4 metres; for i = 1 this is 3 + 2 * 1.6 = 6.2. The box is
        // centred on its origin, so half the height goes into y to stand it on the ground.
        const float h = 3.0f + static_cast<float>(i * 7 % 5) * 1.6f;
        prop->transform().setLocalPosition({x, h * 0.5f, z});
        prop->transform().setLocalScale({2.4f, h, 5.2f});
        addMesh(prop, "box", color);
        break;
    }
    case 2: // crates
        // The unscaled box is 1 metre high, hence y = 0.5. Prop 2 moves from x = -12.2 to -5.49,
        // near the road's edge.
        prop->transform().setLocalPosition({x * 0.45f, 0.5f, z + 1.5f});
        prop->transform().setLocalEulerAngles({0.0f, static_cast<float>(i * 17 % 90), 0.0f});
        addMesh(prop, "box", {0.50f, 0.40f, 0.28f, 1.0f});
        break;
    case 3: // barrels
        // The cylinder is 2 tall before scaling, so a y scale of 0.6 makes a 1.2 metre barrel
        // whose centre sits at 0.6.
        prop->transform().setLocalPosition({x * 0.4f, 0.6f, z - 1.0f});
        prop->transform().setLocalScale({0.8f, 0.6f, 0.8f});
        addMesh(prop, "cylinder", {0.45f, 0.22f, 0.18f, 1.0f});
        break;
    case 4: { // lamp posts with a glowing head
        // The column's x is ignored here: posts line up at 5.5 on either side, half a metre
        // outside the 10 metre wide road.
        prop->transform().setLocalPosition({side * 5.5f, 2.2f, z});
        prop->transform().setLocalScale({0.15f, 2.2f, 0.15f});
        addMesh(prop, "cylinder", {0.2f, 0.2f, 0.22f, 1.0f});
        break;
    }
    default: { // rubble
        prop->transform().setLocalPosition({x * 0.3f, 0.25f, z + 2.5f});
        prop->transform().setLocalScale({0.9f, 0.5f, 0.7f});
        addMesh(prop, "sphere", {0.38f, 0.36f, 0.33f, 1.0f});
        break;
    }
    }
    // The lamp is a separate object because a child would inherit the post's uneven scale and be
    // stretched. Its lower edge, at about 4.33, overlaps the post's top at 4.4. With 500 props
    // this adds 83 further objects.
    if (i % 6 == 4) {
        GameObject* lamp = make(engine, "Lamp", {side * 5.5f, 4.5f, z});
        lamp->transform().setLocalScale(glm::vec3(0.35f));
        addMesh(lamp, "sphere", {1.0f, 0.82f, 0.5f, 1.0f})->SetFloat("glow", 1.4f);
    }
}

// Setting both anchors and the pivot to one point pins the widget by that same point of its own
// rectangle. A bottom-right widget at {-24, 24} thus has its lower right corner 24 units in from
// both screen edges, and its size does not stretch with the parent.
GameObject* widget(Engine& engine, GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject* object = make(engine, name, glm::vec3(0.0f), parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

Image* panel(Engine& engine, GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    auto* image = widget(engine, parent, name, anchor, position, size)->AddComponent<Image>();
    image->color = color;
    return image;
}

// Creates text in the HUD's shared off-white.
Text* label(Engine& engine, GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
            const char* text, int fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto* t = widget(engine, parent, name, anchor, position, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = {0.93f, 0.91f, 0.86f, 1.0f};
    return t;
}

} // namespace

// The file's base name is what addCharacter passes to setStateSet, and the state names are the
// ones it plays, so rename them together. An existing file is overwritten.
void writeShowcaseAssets(const std::filesystem::path& assetsDir) {
    std::filesystem::create_directories(assetsDir / "anim");
    std::ofstream(assetsDir / "anim" / "walker.json") << R"({
      "states": [
        { "name": "Idle", "length": 2.0, "loop": true },
        { "name": "Walk", "length": 1.0, "loop": true },
        { "name": "Attack", "length": 0.8, "loop": false, "next": "Idle" },
        { "name": "Death", "length": 1.2, "loop": false }
      ] })";
}

// Widgets are direct children of the canvas, apart from the pause label, so bars and texts repeat
// their panel's margin in their own positions. The health bar at {40, 36}, for example, lies 16
// right of and 12 above the corner of its panel at {24, 24}.
GameObject* buildShowcaseHud(Engine& engine) {
    GameObject* canvas = make(engine, "HUD", glm::vec3(0.0f));
    canvas->AddComponent<Canvas>();
    const glm::vec4 dark(0.07f, 0.08f, 0.09f, 0.72f), bar(0.72f, 0.24f, 0.20f, 1.0f), gold(0.86f, 0.72f, 0.38f, 1.0f);
    const glm::vec2 topLeft(0, 1), topRight(1, 1), bottomLeft(0, 0), bottomRight(1, 0), top(0.5f, 1);
    panel(engine, canvas, "HealthPanel", bottomLeft, {24, 24}, {300, 74}, dark);
    auto* health = panel(engine, canvas, "HealthBar", bottomLeft, {40, 36}, {268, 14}, bar);
    health->imageType = ImageType::Filled;
    // Matches the 72 shown in the text below; both are fixed sample values.
    health->setFillAmount(0.72f);
    label(engine, canvas, "TxtHealth", bottomLeft, {40, 54}, {260, 34}, "HEALTH  72", 22);
    panel(engine, canvas, "AmmoPanel", bottomRight, {-24, 24}, {240, 74}, dark);
    label(engine, canvas, "TxtAmmo", bottomRight, {-40, 30}, {200, 60}, "24 / 120", 34, TextAnchor::MiddleRight);
    panel(engine, canvas, "TopBar", top, {0, -16}, {520, 52}, dark);
    label(engine, canvas, "TxtKills", top, {-120, -20}, {220, 44}, "KILLS 12 / 40", 22, TextAnchor::MiddleCenter);
    label(engine, canvas, "TxtTime", top, {130, -20}, {200, 44}, "03:41", 26, TextAnchor::MiddleCenter);
    panel(engine, canvas, "CashPanel", topLeft, {24, -16}, {220, 96}, dark);
    label(engine, canvas, "TxtCash", topLeft, {40, -20}, {200, 40}, "$ 1,250", 24);
    label(engine, canvas, "TxtMedal", topLeft, {40, -60}, {200, 40}, "MEDALS 37", 20);
    for (int i = 0; i < 3; ++i) {
        // The slots step left from the ammo panel, whose left edge is at -264. Their right edges
        // are at -280, -344 and -408, leaving 10 units between slots that are 54 wide.
        auto* slot = panel(engine, canvas, "Grenade", bottomRight, {-280.0f - 64.0f * i, 30}, {54, 54}, gold);
        slot->imageType = ImageType::Filled;
        slot->fillMethod = FillMethod::Radial360;
        // A partial first slot gives the radial fill something to show beside two full ones.
        slot->setFillAmount(i == 0 ? 0.65f : 1.0f);
    }
    panel(engine, canvas, "CrossH", {0.5f, 0.5f}, {0, 0}, {22, 2}, {1, 1, 1, 0.8f});
    panel(engine, canvas, "CrossV", {0.5f, 0.5f}, {0, 0}, {2, 22}, {1, 1, 1, 0.8f});
    GameObject* pause = widget(engine, canvas, "BtnPause", topRight, {-24, -16}, {64, 64});
    pause->AddComponent<Image>()->color = dark;
    pause->AddComponent<Button>();
    // A child of the button with the same 64 x 64 size, so the text is centred on it.
    label(engine, pause, "Label", {0.5f, 0.5f}, {0, 0}, {64, 64}, "II", 26, TextAnchor::MiddleCenter);
    return canvas;
}

void buildShowcaseScene(Engine& engine, const ShowcaseCounts& counts) {
    // Comes first because the make calls that follow create their objects through the same scene
    // manager.
    engine.scenes().createEmptyScene("RenderTest");
    GameObject* settings = make(engine, "Look", glm::vec3(0.0f));
    settings->AddComponent<RenderSettings>();
    GameObject* sun = make(engine, "Sun", glm::vec3(0.0f));
    sun->transform().setLocalEulerAngles({42.0f, 35.0f, 0.0f});
    sun->AddComponent<Light>();

    GameObject* ground = make(engine, "Ground", glm::vec3(0.0f, 0.0f, 60.0f));
    // The plane is 10 x 10, so this covers 160 x 160 metres, from z = -20 to 140. That holds the
    // default props, whose last row is at z = 118.
    ground->transform().setLocalScale({16.0f, 1.0f, 16.0f});
    addMesh(ground, "plane", {0.33f, 0.34f, 0.30f, 1.0f});
    // Raised by a centimetre because two surfaces at the same height would flicker against each
    // other in the depth test.
    GameObject* road = make(engine, "Road", glm::vec3(0.0f, 0.01f, 60.0f));
    road->transform().setLocalScale({1.0f, 1.0f, 16.0f});
    addMesh(road, "plane", {0.24f, 0.24f, 0.25f, 1.0f});

    for (int i = 0; i < counts.props; ++i) addProp(engine, i);
    for (int i = 0; i < counts.characters; ++i) {
        // Eight characters per row, from x = -5.6 to 5.6, with i % 3 staggering their depth.
        // Character 10 stands at x = 2 * 1.6 - 5.6 = -2.4 and z = 7 + 3.5 + 0.6 = 11.1.
        const float x = static_cast<float>(i % 8) * 1.6f - 5.6f;
        const float z = 7.0f + static_cast<float>(i / 8) * 3.5f + static_cast<float>(i % 3) * 0.6f;
        addCharacter(engine, i, {x, 0.0f, z});
    }

    GameObject* sign = make(engine, "Sign", {0.0f, 5.5f, 40.0f});
    auto* text = sign->AddComponent<TextMesh>();
    text->text = "SECTOR 7";
    text->characterSize = 1.6f;
    text->color = {0.86f, 0.80f, 0.66f, 1.0f};

    GameObject* sparks = make(engine, "Sparks", {2.5f, 1.2f, 9.0f});
    auto* burst = sparks->AddComponent<ParticleBurst>();
    burst->count = 120;
    burst->lifetime = 2.0f;

    GameObject* cameraObject = make(engine, "Main Camera", {0.0f, 1.7f, 0.0f});
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setLocalEulerAngles({6.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 62.0f;
    camera->farClipPlane = 400.0f;
    // Everything except layer 8, which is left to the weapon camera below. The two masks must stay
    // complementary, or the gun would be drawn twice or not at all.
    camera->cullingMask = ~(1 << 8);

    // Parented to the main camera at zero offset, so it shares that view. With clearSky off it
    // keeps the picture already drawn and clears depth alone, so walls close to the player do not
    // cut into the gun.
    GameObject* weaponCamera = make(engine, "Weapon Camera", glm::vec3(0.0f), cameraObject);
    auto* weapon = weaponCamera->AddComponent<Camera>();
    weapon->depth = 1.0f;
    weapon->clearSky = false;
    weapon->nearClipPlane = 0.01f;
    weapon->cullingMask = 1 << 8;
    GameObject* gun = make(engine, "Gun", {0.22f, -0.2f, 0.5f}, weaponCamera);
    // Each gun part sets the layer itself; one left on another layer would be drawn by the main
    // camera instead.
    gun->setLayer(8);
    gun->transform().setLocalScale({0.07f, 0.1f, 0.42f});
    addMesh(gun, "box", {0.2f, 0.2f, 0.21f, 1.0f});
    GameObject* grip = make(engine, "Grip", {0.22f, -0.28f, 0.38f}, weaponCamera);
    grip->setLayer(8);
    grip->transform().setLocalEulerAngles({-15.0f, 0.0f, 0.0f});
    grip->transform().setLocalScale({0.06f, 0.14f, 0.08f});
    addMesh(grip, "box", {0.3f, 0.22f, 0.16f, 1.0f});
    GameObject* barrel = make(engine, "Barrel", {0.22f, -0.17f, 0.82f}, weaponCamera);
    barrel->setLayer(8);
    // Turns the cylinder's y axis along the view. At 0.32 long it spans z = 0.66 to 0.98 and
    // overlaps the gun box, which ends at 0.71.
    barrel->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    barrel->transform().setLocalScale({0.035f, 0.16f, 0.035f});
    addMesh(barrel, "cylinder", {0.12f, 0.12f, 0.13f, 1.0f});

    if (counts.hud) buildShowcaseHud(engine);
}

} // namespace gw
