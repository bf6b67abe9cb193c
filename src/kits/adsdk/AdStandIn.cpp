/*
 * Plays the advertising SDK as a small state machine: initialize() succeeds once and fixes the
 * moment from which readiness is counted, show() checks that state, and deliver() runs the
 * callbacks later. Refused and presented shows end in the same queue.
 */
#include "kits/adsdk/AdStandIn.h"

#include <cmath>
#include <utility>

namespace gw {

AdStandIn::AdStandIn(AdSettings settings) : settings_(settings) {}

AdStandIn::InitResult AdStandIn::initialize(std::string gameId, bool testMode, int64_t nowRealNs) {
    if (initialized_) return InitResult::AlreadyStarted;
    if (gameId.empty()) return InitResult::MissingGameId;
    initialized_ = true;
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    initializedAtNs_ = nowRealNs;
    return InitResult::Started;
}

bool AdStandIn::isReady(std::string_view placement, int64_t nowRealNs) const {
    (void)placement; // every placement behaves alike in the stand-in
    if (!initialized_ || settings_.readiness == AdSettings::Readiness::Never) return false;
    // A wait that is not finite becomes 1e9 s, or 1e18 ns, which still fits in int64_t; 2.5 s
    // gives 2,500,000,000 ns.
    const double seconds = std::isfinite(settings_.readySeconds) ? std::max(0.0, settings_.readySeconds) : 1.0e9;
    const auto waitNs = static_cast<int64_t>(std::llround(seconds * 1.0e9));
    return nowRealNs - initializedAtNs_ >= waitNs;
}

AdStandIn::ShowStatus AdStandIn::show(std::string_view placement, ShowCallback callback, int64_t nowRealNs) {
    if (!initialized_) {
        queue(std::move(callback), ShowResult::Failed);
        return ShowStatus::NotInitialized;
    }
    if (!isReady(placement, nowRealNs)) {
        queue(std::move(callback), ShowResult::Failed);
        return ShowStatus::NotReady;
    }
    ++presented_;
    ShowCallback done = [this, cb = std::move(callback)](ShowResult result) mutable { queue(std::move(cb), result); };
    if (presenter_) presenter_->present(placement, std::move(done));
    else done(settings_.result);
    return ShowStatus::Presented;
}

void AdStandIn::queue(ShowCallback callback, ShowResult result) {
    queue_.push_back({std::move(callback), result});
}

void AdStandIn::deliver() {
    std::vector<Pending> due;
    // Emptying the queue first keeps the loop valid when a callback calls show() and so pushes to
    // queue_.
    due.swap(queue_);
    for (Pending& p : due) {
        if (p.callback) p.callback(p.result);
    }
}

} // namespace gw
