/*
 * Stands between game code and a replaceable device backend. Requests end up at backend_, which
 * starts as the headless one and is never null. Addresses must pass isWebAddress before OpenURL
 * hands them on, and the network answer may come from the settings without asking the backend.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <algorithm>
#include <cctype>

namespace gw {

namespace {
class HeadlessPlatform : public PlatformBackend {
public:
    void openUrl(const std::string& url) override { Log::info("platform: open {}", url); }
    void share(const std::string& subject, const std::string& text) override {
        Log::info("platform: share \"{}\": {}", subject, text);
    }
    bool networkReachable() override { return false; }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }

private:
    // Remembered so that toggleFullScreen still flips the state without a window.
    bool fullScreen_ = false;
};
} // namespace

Platform::Platform(Engine& engine) : engine_(engine), backend_(std::make_unique<HeadlessPlatform>()) {}

Platform::~Platform() = default;

// Destroys the previous backend, so references obtained from backend() end here; its full-screen
// state is not carried over.
void Platform::setBackend(std::unique_ptr<PlatformBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessPlatform>();
}

bool Platform::networkReachable() {
    const std::optional<std::string> mode = engine_.service<Settings>().text("network");
    if (mode && *mode == "online") return true;
    if (mode && *mode == "offline") return false;
    // The flag is never reset, so a second, different bad value is not logged either.
    if (mode && *mode != "auto" && !badNetworkSettingReported_) {
        badNetworkSettingReported_ = true;
        Log::warning("platform: setting network = \"{}\" is not auto, online or offline; using auto", *mode);
    }
    return backend_->networkReachable();
}

// The list is built on the first call and shared, so references to it stay valid.
const std::vector<QualityLevel>& Platform::qualityLevels() {
    static const std::vector<QualityLevel> levels = {
        {"Very Low", 0.5f, 0.0f, 0.25f, false},
        {"Low", 0.6f, 0.5f, 0.4f, false},
        {"Medium", 0.75f, 1.0f, 0.6f, false},
        {"High", 0.85f, 1.0f, 0.8f, true},
        {"Very High", 1.0f, 1.0f, 1.0f, true},
        {"Ultra", 1.0f, 1.0f, 1.0f, true},
    };
    return levels;
}

void Platform::SetQualityLevel(int level) {
    // With six levels last is 5, so 9 becomes 5 and -1 becomes 0. quality() indexes the list
    // unchecked and relies on this.
    const int last = static_cast<int>(qualityLevels().size()) - 1;
    int clamped = std::clamp(level, 0, last);
    if (clamped != level) Log::warning("platform: quality level {} is outside 0..{}; using {}", level, last, clamped);
    quality_ = clamped;
    Log::debug("platform: quality level {} ({})", quality_, quality().name);
}

bool Platform::isWebAddress(std::string_view url) {
    // Prefixes must be given in lower case, as only the url side is folded.
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    std::size_t hostStart = 0;
    if (startsWithNoCase("https://"))
        hostStart = 8;
    else if (startsWithNoCase("http://"))
        hostStart = 7;
    else
        return false;
    // The cast keeps UTF-8 bytes above 0x7F from comparing as negative where char is signed.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
    // Drops user information: name@host:80 leaves host:80, so the checks below look at the host
    // itself.
    if (std::size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    return !host.empty() && host.front() != ':' && host.front() != '-';
}

bool Platform::OpenURL(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warning("platform: refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    backend_->openUrl(std::string(url));
    return true;
}

void Platform::Share(std::string_view subject, std::string_view text) { backend_->share(std::string(subject), std::string(text)); }

void Platform::Quit() {
    Log::info("platform: quit");
    engine_.requestQuit();
}

} // namespace gw
