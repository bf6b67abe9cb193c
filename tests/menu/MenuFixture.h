#pragma once
// The real menu scene, headless, with saved progress in memory. Tests press the scene's
// buttons and call the manager's operations as the buttons do.

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "support/TestEngine.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace gw::test {

class MenuTest : public EngineTest {
protected:
    static constexpr const char* kShop = "/Canvas/Shop";

    // Loads Menu.json and runs its first frame (every Start).
    void startMenu()
    {
        std::string error;
        ASSERT_TRUE(engine.scenes().loadNow("Menu", &error)) << error;
        frames(1);
        ASSERT_NE(GameObject::Find("Menu").get(), nullptr);
    }
    // The menu scene file with the manager's editor switches changed, loaded as "Menu".
    void startMenuWith(bool clearData, bool allLevels)
    {
        std::ifstream in(std::string(GW_ASSETS_DIR) + "/scenes/Menu.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        for (auto& o : scene["objects"])
            if (o["name"] == "Menu")
                for (auto& c : o["components"])
                    if (c["type"] == "MM_manager") {
                        c["IsclearData"] = clearData;
                        c["AlllevelUnlocked"] = allLevels;
                    }
        loadScene(scene.dump(), "Menu");
        frames(1);
    }
    void online(bool on) { engine.service<Settings>().set("network", on ? "online" : "offline"); }

    MM_manager& mm() const { return *GameObject::Find("Menu")->GetComponent<MM_manager>(); }
    MM_Animation& nav() const { return *GameObject::Find("Menu")->GetComponent<MM_Animation>(); }

    // "/Root/Child/..." from a root object of the loaded scene, inactive objects included.
    static GameObject* at(const std::string& path)
    {
        const std::size_t slash = path.find('/', 1);
        const std::string rootName = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        GameObject* root = nullptr;
        for (const auto& r : Engine::current().scenes().activeScene()->roots())
            if (r->name() == rootName) root = r.get();
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform().Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static GameObject* shop(const std::string& rest) { return at(std::string(kShop) + "/" + rest); }
    static std::string textOf(GameObject* g) { return g->GetComponent<Text>()->text; }
    static bool shown(GameObject* g) { return g && g->activeInHierarchy(); }
    static float barOf(GameObject* g) { return g->GetComponent<Slider>()->value(); }
    static void click(GameObject* g) { ASSERT_TRUE(g->GetComponent<Button>()->Click()); }

    // The shop as a player reaches it: the main panel's shop button, then the panel slides in.
    void openShop()
    {
        click(at("/Canvas/MainMenu/Shop"));
        engine.runSeconds(0.5);
    }
    // Ends the tutorial the way the player does: both "take it" buttons.
    void finishTutorial()
    {
        click(shop("Tutorial/Step1/Take"));
        click(shop("Tutorial/Step2/Take"));
    }
    // A player past the first visit: the store as the first menu start leaves it, and the
    // tutorial done.
    void returningPlayer(int cash, int medals)
    {
        Prefs::SetInt(PrefKeys::isFirstplayed, 1);
        Prefs::SetInt(PrefKeys::TotalDoller, cash);
        Prefs::SetInt(PrefKeys::TotalMedal, medals);
        Prefs::SetInt(PrefKeys::TutotialComplete, 1);
    }
    // Presses the back key for one frame and releases it in the next.
    void backKey()
    {
        InputActions& input = engine.service<InputActions>();
        input.setButton("back", InputSource::Script, true);
        frames(1);
        input.setButton("back", InputSource::Script, false);
        frames(1);
    }
};

} // namespace gw::test
