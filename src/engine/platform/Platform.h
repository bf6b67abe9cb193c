#pragma once
// Platform: the services of the device the game runs on: open a web address, share a text,
// quit, network reachability, quality levels and full screen. Game code calls these; a
// backend does the work: the window front end installs the desktop one, headless runs keep
// the built-in one, which only logs (and remembers the full-screen state).
// Only http and https addresses are ever handed on; everything else is refused and logged.

#include "engine/core/EngineService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Engine;

struct QualityLevel {
    const char* name;
    float resolutionScale;   // 3-D pass size relative to the window, 0.25..1
    float fogDetail;         // 0 no fog .. 1 full fog
    float particleScale;     // share of each burst's particles that are emitted
    bool contactShadows;     // soft shadows under characters and props
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    // `url` has passed Platform::isWebAddress.
    virtual void openUrl(const std::string& url) = 0;
    virtual void share(const std::string& subject, const std::string& text) = 0;
    virtual bool networkReachable() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
};

class Platform : public EngineService {
public:
    explicit Platform(Engine& engine);
    ~Platform() override;

    void setBackend(std::unique_ptr<PlatformBackend> backend); // nullptr: the headless one
    PlatformBackend& backend() { return *backend_; }

    // True for an absolute http:// or https:// address with a host and no spaces or
    // control characters; file:, javascript:, relative paths and the like are not.
    static bool isWebAddress(std::string_view url);
    // Returns whether the address was handed on (false: refused and logged).
    bool OpenURL(std::string_view url);
    void Share(std::string_view subject, std::string_view text);
    void Quit();
    // The device's reachability, unless the setting "network" says otherwise: "auto" (or
    // unset) asks the backend (the desktop's network interfaces; headless: unreachable),
    // "online" and "offline" force the answer, so a player or a test can see either variant
    // of the screens that depend on it. Another value is logged once and read as "auto".
    bool networkReachable();

    // The engine's quality-level list: "Very Low", "Low", "Medium", "High", "Very High",
    // "Ultra" (indices 0..5). The settings screen switches between 3 and 4.
    static const std::vector<QualityLevel>& qualityLevels();
    int qualityLevel() const { return quality_; }
    void SetQualityLevel(int level); // clamped to the list, logged
    const QualityLevel& quality() const { return qualityLevels()[static_cast<std::size_t>(quality_)]; }

    bool fullScreen() const { return backend_->fullScreen(); }
    void setFullScreen(bool on) { backend_->setFullScreen(on); }
    void toggleFullScreen() { setFullScreen(!fullScreen()); }

private:
    Engine& engine_;
    std::unique_ptr<PlatformBackend> backend_;
    int quality_ = 3;
    bool badNetworkSettingReported_ = false;
};

} // namespace gw
