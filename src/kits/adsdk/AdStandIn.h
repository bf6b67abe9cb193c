#pragma once
// AdStandIn: the advertising SDK's behaviour without a network, driven by AdSettings.
// Times are real-time nanoseconds given by the caller (the Advertisement service passes
// the engine's real-time clock), so a frozen game still sees adverts become ready.
//
// Results never arrive inside show(): they are queued and handed out by the next
// deliver(), which the service calls once per frame. A show that cannot be served (not
// initialised, not ready) ends with ShowResult::Failed the same way.

#include "kits/adsdk/AdPresenter.h"
#include "kits/adsdk/AdSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class AdStandIn {
public:
    enum class InitResult { Started, AlreadyStarted, MissingGameId };
    enum class ShowStatus { Presented, NotInitialized, NotReady };

    explicit AdStandIn(AdSettings settings = {});

    void configure(const AdSettings& settings) { settings_ = settings; }
    const AdSettings& settings() const { return settings_; }

    InitResult initialize(std::string gameId, bool testMode, int64_t nowRealNs);
    bool isInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }

    bool isReady(std::string_view placement, int64_t nowRealNs) const;

    ShowStatus show(std::string_view placement, ShowCallback callback, int64_t nowRealNs);

    // Hands out the results that arrived before this call; results arriving during it
    // (a callback that shows another advert) wait for the next call.
    void deliver();

    // nullptr restores the immediate presenter. Not owned; must outlive its use.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    int showsPresented() const { return presented_; }
    std::size_t pendingResults() const { return queue_.size(); }

private:
    struct Pending {
        ShowCallback callback;
        ShowResult result;
    };

    void queue(ShowCallback callback, ShowResult result);

    AdSettings settings_;
    AdPresenter* presenter_ = nullptr;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    int64_t initializedAtNs_ = 0;
    int presented_ = 0;
    std::vector<Pending> queue_;
};

} // namespace gw
