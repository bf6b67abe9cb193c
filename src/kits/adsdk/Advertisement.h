#pragma once
// Advertisement: the video-advertising SDK as the game sees it, on the current engine.
// For now it is the stand-in of AdStandIn.h, behaving as AdSettings say; a visible advert
// plugs in through setPresenter(). Readiness runs on real time, so adverts become ready
// while the game is frozen too. Results of Show() reach their callback at the start of the
// next frame (before any component's Update), never inside Show().
//
//   Advertisement::Initialize(gameId, false);
//   if (Advertisement::IsReady("rewardedVideo"))
//       Advertisement::Show("rewardedVideo", [self = Ref<RewardedVideo>(this)](ShowResult r) {
//           if (self) self->HandleShowResult(r);
//       });

#include "engine/core/EngineService.h"
#include "kits/adsdk/AdStandIn.h"

#include <string>
#include <string_view>

namespace gw {

class Engine;

class Advertisement : public EngineService {
public:
    // The placement shown when none is named.
    static constexpr std::string_view kDefaultPlacement = "video";

    explicit Advertisement(Engine& engine);

    // ---- static face ----
    static void Initialize(const std::string& gameId, bool testMode);
    static bool isInitialized();
    static bool IsReady();
    static bool IsReady(std::string_view placement);
    static void Show();
    static void Show(std::string_view placement);
    static void Show(std::string_view placement, ShowCallback callback);

    // The behaviour of the stand-in (from the settings; tests set it directly).
    static void configure(const AdSettings& settings);
    // A visible advert; nullptr: results at once. Not owned.
    static void setPresenter(AdPresenter* presenter);

    AdStandIn& standIn() { return sdk_; }

    void beginFrame() override;

private:
    static Advertisement& current();
    int64_t now() const;

    Engine& engine_;
    AdStandIn sdk_;
};

} // namespace gw
