/*
 * Drives the menu's mission pages, vehicle shop and coin display from stored values. Start reads
 * the unlock count and the vehicle's ownership and fills the widgets; after that the browsing
 * buttons change one index, portion_no or carmodel, and redraw from it. Coins and ownership live
 * in Prefs, while is_car_buyed is a copy for the vehicle on show and must be refreshed before
 * showOwnership reads it. showPage and PlayLevel turn a button position into a mission with the
 * same arithmetic, so they must change together. PlayLevel hands the chosen mission on as a
 * message to its own object.
 */
#include "menu/LevelSelection.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game_state/PrefKeys.h"

#include <string>

namespace gw {

namespace {
constexpr float kPlayWaitSeconds = 0.5f;       // scaled
constexpr float kLackOfMoneySeconds = 1.0f;    // scaled
constexpr std::string_view kCoins = "total_coin";
// Each vehicle has its own key, the index appended to a fixed prefix: vehicle 2 is stored under
// "is_car_buyed2". Changing the prefix would lose the purchases already stored.
std::string ownedKey(int32_t vehicle) { return "is_car_buyed" + std::to_string(vehicle); }

// Both helpers accept null from entry and then leave the widget as it is, so a short list costs
// one picture or bar and not the whole screen.
void setSprite(const Ref<Image>& image, const std::string* sprite) {
    if (Image* i = image.get(); i && sprite) i->sprite = *sprite;
}
void setBar(const Ref<Slider>& bar, const int32_t* value) {
    if (Slider* s = bar.get(); s && value) s->setValue(static_cast<float>(*value));
}
} // namespace

GW_REGISTER_COMPONENT(LevelSelection)

void LevelSelection::describe(TypeBuilder<LevelSelection>& t) {
    t.field("Text_levelno", &LevelSelection::Text_levelno)
        .field("lock_", &LevelSelection::lock_)
        .field("level_slider", &LevelSelection::level_slider)
        .field("total_level_unlock", &LevelSelection::total_level_unlock)
        .field("Cars", &LevelSelection::Cars)
        .field("is_car_buyed", &LevelSelection::is_car_buyed)
        .field("car_price", &LevelSelection::car_price)
        .field("power", &LevelSelection::power)
        .field("speed", &LevelSelection::speed)
        .field("defence", &LevelSelection::defence)
        .field("sliderPower", &LevelSelection::sliderPower)
        .field("sliderspeed", &LevelSelection::sliderspeed)
        .field("sliderdefence", &LevelSelection::sliderdefence)
        .field("car_name_img", &LevelSelection::car_name_img)
        .field("car_name_sprite", &LevelSelection::car_name_sprite)
        .field("car_price_img", &LevelSelection::car_price_img)
        .field("car_price_sprite", &LevelSelection::car_price_sprite)
        .field("btn_play_car", &LevelSelection::btn_play_car)
        .field("btn_buy_car", &LevelSelection::btn_buy_car)
        .field("btn_play_car_img", &LevelSelection::btn_play_car_img)
        .field("btn_buy_car_img", &LevelSelection::btn_buy_car_img)
        .field("locks", &LevelSelection::locks)
        .field("Total_coins", &LevelSelection::Total_coins)
        .field("toggle_sound", &LevelSelection::toggle_sound)
        .field("lackofmoney_note", &LevelSelection::lackofmoney_note)
        .method("Btn_Next_level", &LevelSelection::Btn_Next_level)
        .method("Btn_Back_level", &LevelSelection::Btn_Back_level)
        .method("Btn_car_next", &LevelSelection::Btn_car_next)
        .method("Btn_car_back", &LevelSelection::Btn_car_back)
        .method("Btn_buy", &LevelSelection::Btn_buy)
        .method("soundonoff", &LevelSelection::soundonoff)
        .method("Playbtn", &LevelSelection::Playbtn)
        .method("lackofmoneys", &LevelSelection::lackofmoneys)
        .method("btn_leveltomainmenu", &LevelSelection::btn_leveltomainmenu)
        .method("btn_shoptomainmenu", &LevelSelection::btn_shoptomainmenu)
        .method("Btn_m_play", &LevelSelection::Btn_m_play)
        .method("Level_nmbr", &LevelSelection::Level_nmbr)
        .method("PlayLevel", &LevelSelection::PlayLevel);
}

// Bounds-checked lookup for the scene's parallel lists, whose lengths may differ. The pointer
// refers into the list itself, so it must be used before that list can change; the callers here
// use it within the same call.
template <class T>
const T* LevelSelection::entry(const std::vector<T>& list, std::size_t index, const char* what) const {
    if (index < list.size()) return &list[index];
    Log::warning("LevelSelection on '{}': {} has {} entries, vehicle {} has none; left as it is", name(), what,
                 list.size(), index);
    return nullptr;
}

void LevelSelection::Start() {
    StartCoroutine("Playbtn", Playbtn());
    // The key is written before the read below, which passes no default of its own. The HasKey
    // test keeps progress that is already stored.
    if (!Prefs::HasKey(PrefKeys::Total_unlock_levels)) Prefs::SetInt(PrefKeys::Total_unlock_levels, 1);
    total_level_unlock = Prefs::GetInt(PrefKeys::Total_unlock_levels);
    showPage(true);
    // Vehicle 0 is marked owned at each start, before ownership is read, so a new player has a
    // vehicle to play and the fallback to 0 below lands on an owned one.
    Prefs::SetInt(ownedKey(0), 1);
    // A stored page or vehicle past this scene's lists (another build's data) starts over.
    if (carmodel < 0 || static_cast<std::size_t>(carmodel) >= std::max<std::size_t>(Cars.size(), 1)) carmodel = 0;
    is_car_buyed = Prefs::GetInt(ownedKey(carmodel)) != 0;
    // The two image lists are indexed in opposite senses: an owned vehicle takes play image 0 and
    // buy image 1, one not owned takes play image 1 and buy image 0.
    setSprite(btn_play_car, entry(btn_play_car_img, is_car_buyed ? 0 : 1, "btn_play_car_img"));
    setSprite(btn_buy_car, entry(btn_buy_car_img, is_car_buyed ? 1 : 0, "btn_buy_car_img"));
    setSprite(car_price_img, entry(car_price_sprite, static_cast<std::size_t>(carmodel), "car_price_sprite"));
    showCoins();
    const auto v = static_cast<std::size_t>(carmodel);
    setBar(sliderPower, entry(power, v, "power"));
    setBar(sliderspeed, entry(speed, v, "speed"));
    setBar(sliderdefence, entry(defence, v, "defence"));
    setSprite(car_name_img, entry(car_name_sprite, v, "car_name_sprite"));
    if (GameObject* l = locks.get()) l->SetActive(!is_car_buyed);
    // Setting each vehicle, not just the chosen one, also hides those the scene was saved with as
    // active.
    for (std::size_t c = 0; c < Cars.size(); ++c)
        if (GameObject* car = Cars[c].get()) car->SetActive(c == v);
}

void LevelSelection::Update() {
    if (!Engine::current().service<InputActions>().pressed(InputAction::Back)) return;
    // Quitting ends the process: the coins and vehicles are written before it goes.
    Engine::current().service<PrefsService>().store().commit();
    Engine::current().service<Platform>().Quit();
}

// Redraws the numbers and locks of the current page. Start passes true to set the labels'
// visibility as well; the page buttons pass false and change only the text and the locks.
void LevelSelection::showPage(bool setLabelVisibility) {
    const std::size_t n = Text_levelno.size();
    for (std::size_t i = 0; i < n; ++i) {
        // m counts missions from 0 across pages. With 10 labels, label 3 on page 2 gives m = 3 + 2
        // * 10 = 23: it reads "24" and is open once total_level_unlock is at least 24. The 64-bit
        // product cannot overflow for a large page number.
        const int64_t m = static_cast<int64_t>(i) + static_cast<int64_t>(portion_no) * static_cast<int64_t>(n);
        const bool open = m < total_level_unlock;
        if (Text* label = Text_levelno[i].get()) {
            label->setText(std::to_string(m + 1));
            if (setLabelVisibility) label->gameObject()->SetActive(open);
        }
        // The lock list may be shorter than the label list; labels past its end simply have no
        // lock.
        if (i < lock_.size())
            if (GameObject* lock = lock_[i].get()) lock->SetActive(!open);
    }
}

void LevelSelection::Btn_Next_level() {
    // The page stops at kLastPage and does not wrap, unlike the vehicles. At the last page a press
    // redraws the same page.
    if (portion_no <= kLastPage - 1) ++portion_no;
    // The slider moves 0.1 per page, so page 3 sets 0.3.
    if (Slider* s = level_slider.get()) s->setValue(static_cast<float>(portion_no) * 0.1f);
    showPage(false);
}

void LevelSelection::Btn_Back_level() {
    if (portion_no > 0) --portion_no;
    if (Slider* s = level_slider.get()) s->setValue(static_cast<float>(portion_no) * 0.1f);
    showPage(false);
}

void LevelSelection::Btn_car_next() {
    const auto count = static_cast<int32_t>(Cars.size());
    // Wraps past the end: with 4 vehicles, 3 goes to 0. The count is signed so that an empty list
    // gives count - 1 = -1 and the index settles on 0, where an unsigned count would wrap to a
    // huge number.
    carmodel = carmodel + 1 > count - 1 ? 0 : carmodel + 1;
    showVehicle(false);
}

void LevelSelection::Btn_car_back() {
    const auto count = static_cast<int32_t>(Cars.size());
    // Wraps the other way, from 0 to 3 with 4 vehicles; max keeps the index at 0 when the list is
    // empty, where count - 1 would be -1.
    carmodel = carmodel - 1 < 0 ? std::max(count - 1, 0) : carmodel - 1;
    showVehicle(true);
}

void LevelSelection::showVehicle(bool afterBack) {
    const auto v = static_cast<std::size_t>(carmodel);
    setSprite(car_name_img, entry(car_name_sprite, v, "car_name_sprite"));
    setBar(sliderPower, entry(power, v, "power"));
    setBar(sliderspeed, entry(speed, v, "speed"));
    setBar(sliderdefence, entry(defence, v, "defence"));
    for (std::size_t c = 0; c < Cars.size(); ++c)
        if (GameObject* car = Cars[c].get()) car->SetActive(c == v);
    // Ownership is read again for the new vehicle before showOwnership, which picks its images and
    // the lock from this flag.
    is_car_buyed = Prefs::GetInt(ownedKey(carmodel)) != 0;
    // Browsing back onto an owned vehicle shows the owned plate, except on vehicle 0,
    // which shows its own plate.
    const std::size_t ownedPlate = afterBack && carmodel == 0 ? 0 : kOwnedPlate;
    // A vehicle not owned shows the plate at its own index, so vehicle 2 shows plate 2 until it is
    // bought and the shared owned plate after that.
    showOwnership(is_car_buyed ? ownedPlate : v);
}

void LevelSelection::showOwnership(std::size_t pricePlate) {
    setSprite(btn_play_car, entry(btn_play_car_img, is_car_buyed ? 0 : 1, "btn_play_car_img"));
    setSprite(btn_buy_car, entry(btn_buy_car_img, is_car_buyed ? 1 : 0, "btn_buy_car_img"));
    setSprite(car_price_img, entry(car_price_sprite, pricePlate, "car_price_sprite"));
    if (GameObject* l = locks.get()) l->SetActive(!is_car_buyed);
}

void LevelSelection::showCoins() {
    if (Text* t = Total_coins.get()) t->setText(std::to_string(Prefs::GetInt(kCoins)));
}

void LevelSelection::Btn_buy() {
    showCoins();
    // The test reads the store and not the is_car_buyed copy, so pressing buy on an owned vehicle
    // takes no coins.
    if (Prefs::GetInt(ownedKey(carmodel)) != 0) return;
    const int32_t* price = entry(car_price, static_cast<std::size_t>(carmodel), "car_price");
    // A vehicle without a price entry cannot be bought: the purchase ends here, before any coins
    // are taken.
    if (price == nullptr) return;
    const int32_t coins = Prefs::GetInt(kCoins);
    if (*price >= coins) {
        StartCoroutine("lackofmoneys", lackofmoneys());
        return;
    }
    Prefs::SetInt(kCoins, coins - *price);
    // showCoins reads the store, so it has to follow the write: 500 coins and a price of 300 show
    // 200.
    showCoins();
    // The flag is set first because showOwnership takes the images and the lock from it.
    is_car_buyed = true;
    showOwnership(kOwnedPlate);
    Prefs::SetInt(ownedKey(carmodel), 1);
}

void LevelSelection::soundonoff() {
    // A missing toggle counts as off and gives volume 0. This changes the master volume only; the
    // stored sound setting is not written.
    const bool on = toggle_sound && toggle_sound->isOn();
    Engine::current().service<AudioService>().setMasterVolume(on ? 1.0f : 0.0f);
}

Routine LevelSelection::Playbtn() { co_await WaitForSeconds{kPlayWaitSeconds}; }

Routine LevelSelection::lackofmoneys() {
    // The routine keeps its own reference and tests it again after the wait, because the note may
    // have been destroyed in the meantime.
    Ref<GameObject> note = lackofmoney_note;
    if (note) note->SetActive(true);
    co_await WaitForSeconds{kLackOfMoneySeconds};
    if (note) note->SetActive(false);
}

void LevelSelection::PlayLevel(int button) {
    const int64_t m = static_cast<int64_t>(button) + static_cast<int64_t>(portion_no) * static_cast<int64_t>(Text_levelno.size());
    // showPage changes only labels and locks, so this test is what stops a press on a closed
    // mission. The check for a negative button is separate because on a later page it could still
    // give a valid m: button -1 on page 1 of 10 labels gives 9.
    if (button < 0 || m >= total_level_unlock) {
        Log::info("LevelSelection: button {} on page {} is mission {}, not open yet", button, portion_no, m + 1);
        return;
    }
    // Missions count from 1 for the receiver, so m = 23 is sent as 24. The name must match a
    // method on this object; Loading has one that takes a mission number and checks it against its
    // own lists.
    const Value args[] = {Value(static_cast<int>(m + 1))};
    gameObject()->SendMessage("LoadLevel", args);
}

} // namespace gw
