/*
 * Drives a level selection screen inside a small JSON scene and reads the results back from
 * labels, locks, sliders, sprites and Prefs. The scene text is built first; open then loads it,
 * runs a frame and caches the screen component, whose button methods the tests call directly.
 * Prefs decide what the screen shows once opened, so a test writes them before open. The page and
 * vehicle numbers are static and outlive a scene, so they are zeroed before each test.
 */
#include "support/TestEngine.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/LevelSelection.h"

#include <nlohmann/json.hpp>

#include <string>

namespace gw::test {
namespace {

// A level screen of 10 buttons and 3 vehicles (prices 0, 100, 200), without the canvas
// layout: only the parts the screen reads and writes.
std::string screenScene() {
    // The later arrays are copies of the first while it is still empty, so filling one leaves the
    // others alone.
    nlohmann::json labels = nlohmann::json::array(), locks = labels, objects = labels, cars = labels;
    for (int i = 0; i < 10; ++i) {
        // nlohmann reads a list of string-keyed pairs as an object; the extra braces around it
        // make components an array with one entry.
        objects.push_back({{"name", "Label" + std::to_string(i)}, {"components", {{{"type", "Text"}}}}});
        objects.push_back({{"name", "Lock" + std::to_string(i)}});
        // The path starts at UI because the return statement hangs all these objects under a
        // parent of that name; renaming one side breaks the references.
        labels.push_back("@/UI/Label" + std::to_string(i));
        locks.push_back("@/UI/Lock" + std::to_string(i));
    }
    for (int c = 0; c < 3; ++c) {
        objects.push_back({{"name", "Car" + std::to_string(c)}});
        cars.push_back("@/UI/Car" + std::to_string(c));
    }
    for (const char* s : {"Page", "Power", "Speed", "Defence"})
        objects.push_back({{"name", s}, {"components", {{{"type", "Slider"}, {"minValue", 0}, {"maxValue", 100}}}}});
    for (const char* s : {"Name", "Price", "Play", "Buy"}) objects.push_back({{"name", s}, {"components", {{{"type", "Image"}}}}});
    objects.push_back({{"name", "Coins"}, {"components", {{{"type", "Text"}}}}});
    objects.push_back({{"name", "VehicleLock"}});
    // The vehicle lists run in parallel, one entry for each of the three vehicles. The price
    // plates differ: the first ones are picked by vehicle number, and the seventh, "owned", is
    // shared by bought vehicles.
    nlohmann::json screen = {
        {"type", "LevelSelection"}, {"Text_levelno", labels}, {"lock_", locks}, {"level_slider", "@/UI/Page"}, {"Cars", cars},
        {"car_price", {0, 100, 200}}, {"power", {10, 20, 30}}, {"speed", {40, 50, 60}}, {"defence", {70, 80, 90}},
        {"sliderPower", "@/UI/Power"}, {"sliderspeed", "@/UI/Speed"}, {"sliderdefence", "@/UI/Defence"},
        {"car_name_img", "@/UI/Name"}, {"car_name_sprite", {"name0", "name1", "name2"}}, {"car_price_img", "@/UI/Price"},
        {"car_price_sprite", {"price0", "price1", "price2", "price3", "price4", "price5", "owned"}},
        {"btn_play_car", "@/UI/Play"}, {"btn_buy_car", "@/UI/Buy"}, {"btn_play_car_img", {"play", "playLocked"}},
        {"btn_buy_car_img", {"buy", "bought"}}, {"locks", "@/UI/VehicleLock"}, {"Total_coins", "@/UI/Coins"}};
    return nlohmann::json{{"objects", {{{"name", "UI"}, {"children", objects}}, {{"name", "Screen"}, {"components", {screen}}}}}}.dump();
}

class LevelSelectionTest : public EngineTest {
protected:
    void open() {
        loadScene(screenScene(), "LevelSelection");
        // The screen fills in its labels and locks during this frame, so reading them straight
        // after the load would be too early.
        frames(1);
        screen = object("Screen")->GetComponent<LevelSelection>().get();
    }
    void SetUp() override {
        LevelSelection::portion_no = 0;
        LevelSelection::carmodel = 0;
    }
    // Goes through the parent's transform, which also reaches children that are switched off, such
    // as the label of a locked mission.
    GameObject* ui(const std::string& name) { return object("UI")->transform().Find(name)->gameObject(); }
    std::string label(int i) { return ui("Label" + std::to_string(i))->GetComponent<Text>()->text; }
    bool lockShown(int i) { return ui("Lock" + std::to_string(i))->activeSelf(); }
    std::string sprite(const char* image) { return ui(image)->GetComponent<Image>()->sprite; }
    float bar(const char* name) { return ui(name)->GetComponent<Slider>()->value(); }
    LevelSelection* screen = nullptr;
};

TEST_F(LevelSelectionTest, PagesShowTheirMissionNumbersWithLocksPastTheOpenOnes) {
    Prefs::SetInt("Total_unlock_levels", 12);
    open();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(label(i), std::to_string(i + 1));
        EXPECT_FALSE(lockShown(i));
        EXPECT_TRUE(ui("Label" + std::to_string(i))->activeSelf());
    }
    screen->Btn_Next_level();
    // The slider shows the page divided by 10: page 1 gives 0.1 and the last page, 10, gives 1.
    EXPECT_FLOAT_EQ(bar("Page"), 0.1f);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label(i), std::to_string(11 + i));
        // With 12 missions open, missions 11 and 12 (i = 0 and 1) stay free and the first lock is
        // at i = 2, mission 13.
        EXPECT_EQ(lockShown(i), 11 + i >= 13) << "mission " << 11 + i;
    }
}

TEST_F(LevelSelectionTest, PageButtonsStopAtTheFirstAndLastPage) {
    open();
    // Moves the slider off zero first; otherwise the check for 0 below would pass even if the back
    // button never wrote it.
    ui("Page")->GetComponent<Slider>()->setValue(50.0f);
    screen->Btn_Back_level();
    EXPECT_EQ(LevelSelection::portion_no, 0);
    EXPECT_EQ(bar("Page"), 0.0f);
    // Four presses more than the ten that are possible, so the page has to stick at 10, whose
    // first mission is 10 * 10 + 1 = 101.
    for (int k = 0; k < 14; ++k) screen->Btn_Next_level();
    EXPECT_EQ(LevelSelection::portion_no, 10);
    EXPECT_EQ(label(0), "101");
    EXPECT_NEAR(bar("Page"), 1.0f, 1e-5f);
}

TEST_F(LevelSelectionTest, FreshStartOpensMissionOneAndOwnsVehicleZeroOnly) {
    open();
    EXPECT_EQ(Prefs::GetInt("Total_unlock_levels"), 1);
    EXPECT_EQ(Prefs::GetInt("is_car_buyed0"), 1);
    EXPECT_FALSE(lockShown(0));
    EXPECT_TRUE(lockShown(1));
    // A locked mission hides its number as well as showing the lock.
    EXPECT_FALSE(ui("Label1")->activeSelf());
    EXPECT_EQ(ui("Coins")->GetComponent<Text>()->text, "0");
    EXPECT_EQ(sprite("Play"), "play");
    EXPECT_EQ(sprite("Buy"), "bought");
    EXPECT_EQ(bar("Power"), 10.0f);
    // Nothing earns coins: on a fresh install every purchase is refused.
    screen->Btn_car_next();
    screen->Btn_buy();
    EXPECT_EQ(Prefs::GetInt("total_coin"), 0);
    // A refused purchase writes no key at all, not even a 0.
    EXPECT_FALSE(Prefs::HasKey("is_car_buyed1"));
}

TEST_F(LevelSelectionTest, BrowsingWrapsAndShowsEachVehiclesOwnership) {
    // Vehicle 2 is owned through the store and vehicle 0 through the opening defaults, which
    // leaves only vehicle 1 locked.
    Prefs::SetInt("is_car_buyed2", 1);
    open();
    struct Step {
        bool next;
        int vehicle;
        const char* price;
        const char* play;
        const char* buy;
        bool locked;
        float power;
    };
    // Each step continues from the vehicle the previous one reached, starting at 0, so the rows
    // can't be reordered on their own.
    const Step steps[] = {
        {false, 2, "owned", "play", "bought", false, 30},      // back from 0: the last, owned
        {false, 1, "price1", "playLocked", "buy", true, 20},   // not owned: its own plate
        {false, 0, "price0", "play", "bought", false, 10},     // back onto 0 shows its own plate
        {true, 1, "price1", "playLocked", "buy", true, 20},
        {true, 2, "owned", "play", "bought", false, 30},
        {true, 0, "owned", "play", "bought", false, 10},       // forward onto 0: the owned plate
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.vehicle);
        s.next ? screen->Btn_car_next() : screen->Btn_car_back();
        EXPECT_EQ(LevelSelection::carmodel, s.vehicle);
        EXPECT_EQ(sprite("Name"), "name" + std::to_string(s.vehicle));
        EXPECT_EQ(sprite("Price"), s.price);
        EXPECT_EQ(sprite("Play"), s.play);
        EXPECT_EQ(sprite("Buy"), s.buy);
        EXPECT_EQ(ui("VehicleLock")->activeSelf(), s.locked);
        EXPECT_EQ(screen->is_car_buyed, !s.locked);
        EXPECT_EQ(bar("Power"), s.power);
        // Exactly one model may be active, so the one left behind must be switched off.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ui("Car" + std::to_string(c))->activeSelf(), c == s.vehicle);
    }
}

TEST_F(LevelSelectionTest, BuyingNeedsMoreCoinsThanThePrice) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The comparison is strict: 100 coins don't buy the vehicle priced 100, while 101 do and leave
    // 1.
    for (const Case& c : {Case{99, false, 99}, Case{100, false, 100}, Case{101, true, 1}}) {
        SCOPED_TRACE(c.coins);
        // Called by hand because the last pass left the static vehicle number at 1; without the
        // reset, the next press would go to vehicle 2.
        SetUp();
        // Removes the purchase made in an earlier pass, so each case starts without vehicle 1.
        Prefs::DeleteAll();
        Prefs::SetInt("total_coin", c.coins);
        open();
        screen->Btn_car_next();  // vehicle 1, 100 coins
        screen->Btn_buy();
        EXPECT_EQ(Prefs::GetInt("total_coin"), c.left);
        EXPECT_EQ(Prefs::GetInt("is_car_buyed1"), c.bought ? 1 : 0);
        EXPECT_EQ(ui("Coins")->GetComponent<Text>()->text, std::to_string(c.left));
        EXPECT_EQ(sprite("Price"), c.bought ? "owned" : "price1");
        EXPECT_EQ(ui("VehicleLock")->activeSelf(), !c.bought);
    }
}

TEST_F(LevelSelectionTest, BackKeyQuits) {
    open();
    // Idle frames first, to show that the quit comes from the key and not from opening the screen.
    frames(2);
    EXPECT_FALSE(engine.quitRequested());
    engine.service<InputActions>().setButton(InputAction::Back, InputSource::Keyboard, true);
    // The key is still held here: this screen quits without waiting for a release.
    frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
} // namespace gw::test
