#include "kits/adsdk/Advertisement.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

Advertisement::Advertisement(Engine& engine) : engine_(engine) {}

// Looked up on each call, not cached, so the static functions follow whichever engine is current.
Advertisement& Advertisement::current() { return Engine::current().service<Advertisement>(); }

// Initialize, IsReady and Show must share this clock, because readiness is the difference between
// two of its readings.
int64_t Advertisement::now() const { return engine_.clock().unscaledNs(); }

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
    Advertisement& ads = current();
    switch (ads.sdk_.initialize(gameId, testMode, ads.now())) {
    case AdStandIn::InitResult::Started:
        Log::info("advertising: initialised{}", testMode ? " in test mode" : "");
        break;
    case AdStandIn::InitResult::AlreadyStarted:
        Log::warning("advertising: Initialize called again; the first set-up stays");
        break;
    case AdStandIn::InitResult::MissingGameId:
        Log::error("advertising: Initialize needs a game id; adverts stay unavailable");
        break;
    }
}

bool Advertisement::isInitialized() { return current().sdk_.isInitialized(); }

bool Advertisement::IsReady() { return IsReady(kDefaultPlacement); }

bool Advertisement::IsReady(std::string_view placement) {
    Advertisement& ads = current();
    return ads.sdk_.isReady(placement, ads.now());
}

void Advertisement::Show() { Show(kDefaultPlacement, nullptr); }

void Advertisement::Show(std::string_view placement) { Show(placement, nullptr); }

void Advertisement::Show(std::string_view placement, ShowCallback callback) {
    Advertisement& ads = current();
    // The warnings are only for the log: in both refused cases the callback has already been
    // queued with Failed.
    switch (ads.sdk_.show(placement, std::move(callback), ads.now())) {
    case AdStandIn::ShowStatus::Presented:
        break;
    case AdStandIn::ShowStatus::NotInitialized:
        Log::warning("advertising: Show(\"{}\") before Initialize; the advert fails", placement);
        break;
    case AdStandIn::ShowStatus::NotReady:
        Log::warning("advertising: placement \"{}\" is not ready; the advert fails", placement);
        break;
    }
}

void Advertisement::configure(const AdSettings& settings) { current().sdk_.configure(settings); }

void Advertisement::setPresenter(AdPresenter* presenter) { current().sdk_.setPresenter(presenter); }

void Advertisement::beginFrame() { sdk_.deliver(); }

} // namespace gw
