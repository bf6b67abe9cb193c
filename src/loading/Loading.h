#pragma once
// Loading: the menu's mission loader. LoadLevel(n) puts mission n's data from the mission
// table into the shared state, shows the level list's loading bar of that mission and loads
// the mission scene (build number 1) in the background; every frame after that the bar
// shows the load's progress. The mission scene reads the mission from the shared state.
//
// The bars are the menu manager's level-list bars (its LevelSelection.LoadingSlder, entry
// n - 1 for mission n). The menu manager hands each of its mission rows' bars over through
// SetLoadingBar (a message to its own object) as the menu wakes, so the rows and the bars
// cannot drift apart; a scene without a menu manager lists the bars itself instead.
//
// A mission number without an entry in the mission table (every list, see AllMissionInfo)
// or in the bar list is a broken call: it is logged and nothing is written or loaded.

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace gw {

class AllMissionInfo;
class AsyncOperation;
class Slider;

class Loading : public Component {
    GW_COMPONENT(Loading, Component)
public:
    static void describe(TypeBuilder<Loading>& t);

    Ref<AllMissionInfo> info;                  // the mission table
    std::vector<Ref<Slider>> LoadingSlder;     // the level list's bars, entry n - 1 for mission n
    bool is_open_scene = false;                // a mission load has started
    std::shared_ptr<AsyncOperation> async;     // the background load; progress 0..1

    // `levelname` is the mission number, 1 for the first mission.
    void LoadLevel(int levelname);
    // Loads the scene with build number `levelname` in the background; ends when it is in.
    Routine LoadScene(int levelname);
    // The level list's bar of `mission` (from 1); `bar` carries the Slider, or is empty for
    // a row without one. Grows the list as needed; a mission below 1 is refused (logged).
    void SetLoadingBar(int mission, GameObject* bar);

protected:
    void Update() override;

private:
    bool canLoad(int levelname) const;
    void copyMission(int index);
    void showBar(int index);
};

} // namespace gw
