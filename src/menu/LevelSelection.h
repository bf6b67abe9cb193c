#pragma once
// LevelSelection: the separate level screen (scene "LevelSelection"). It pages through the
// missions, n buttons a page (n = count of Text_levelno), with a lock on every mission not
// open yet, and has a vehicle picker: vehicles are browsed with wrap-around, compared on
// three bars and bought with coins ("total_coin"; nothing in the game earns coins, so only a
// balance already in the store can be spent). Owned vehicles are "is_car_buyed" + index;
// vehicle 0 is written as owned at every start. The back key quits the application, after
// the store is committed.
//
// Pages run 0..10 (level_slider shows page x 0.1). Buying needs more coins than the price:
// an equal balance is refused. portion_no and carmodel are static, so the screen reopens
// on the page and vehicle it was left on within one run of the game.
//
// car_price_sprite entry 6 is the plate of an owned vehicle, so it needs at least 7
// entries. A list shorter than the vehicle shown is logged and that part is left as it is.
//
// Beyond the screen's own operations: the vehicle shown (Cars entry carmodel) is the only
// one of Cars active, so the picker shows the vehicle it names; lackofmoney_note (optional)
// is shown while lackofmoneys waits; PlayLevel(i) opens the mission under button i of the
// page through the scene's mission loader (a message "LoadLevel" to this object), only
// when that mission is open.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class Image;
class Slider;
class Text;
class Toggle;

class LevelSelection : public Component {
    GW_COMPONENT(LevelSelection, Component)
public:
    static void describe(TypeBuilder<LevelSelection>& t);

    static constexpr int kLastPage = 10;
    static constexpr std::size_t kOwnedPlate = 6;  // entry of car_price_sprite

    std::vector<Ref<Text>> Text_levelno;       // number labels of one page; their count is the page size
    std::vector<Ref<GameObject>> lock_;        // lock of each button, same order
    Ref<Slider> level_slider;                  // page indicator 0..1
    int32_t total_level_unlock = 0;            // open missions, read at start
    inline static int32_t portion_no = 0;      // page shown, 0..kLastPage
    std::vector<Ref<GameObject>> Cars;         // the vehicles
    inline static int32_t carmodel = 0;        // vehicle shown
    bool is_car_buyed = false;                 // the vehicle shown is owned
    std::vector<int32_t> car_price, power, speed, defence;
    Ref<Slider> sliderPower, sliderspeed, sliderdefence;
    Ref<Image> car_name_img;
    std::vector<std::string> car_name_sprite;
    Ref<Image> car_price_img;
    std::vector<std::string> car_price_sprite;
    Ref<Image> btn_play_car, btn_buy_car;
    std::vector<std::string> btn_play_car_img;  // 0: play (owned), 1: play locked
    std::vector<std::string> btn_buy_car_img;   // 0: buy, 1: already bought
    Ref<GameObject> locks;                      // shown over a vehicle not owned
    Ref<Text> Total_coins;
    Ref<class Toggle> toggle_sound;
    Ref<GameObject> lackofmoney_note;           // optional, shown during lackofmoneys

    void Btn_Next_level();
    void Btn_Back_level();
    void Btn_car_next();
    void Btn_car_back();
    void Btn_buy();
    void soundonoff();
    Routine Playbtn();
    Routine lackofmoneys();
    void btn_leveltomainmenu() {}
    void btn_shoptomainmenu() {}
    void Btn_m_play() {}
    void Level_nmbr(int) {}
    void PlayLevel(int button);

protected:
    void Start() override;
    void Update() override;

private:
    void showPage(bool setLabelVisibility);
    void showVehicle(bool afterBack);
    void showOwnership(std::size_t pricePlate);
    void showCoins();
    template <class T>
    const T* entry(const std::vector<T>& list, std::size_t index, const char* what) const;
};

} // namespace gw
