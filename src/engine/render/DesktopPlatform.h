#pragma once
// DesktopPlatform: the platform backend on a Linux desktop. Web addresses go to xdg-open as
// one argument of a fork/exec, never through a shell; sharing puts the text on the
// clipboard and raises a short notice that the front end draws; full screen is the
// window's; reachability asks the network interfaces.

#include "engine/platform/Platform.h"

#include <string>
#include <string_view>

namespace gw {

class RenderWindow;

class DesktopPlatform : public PlatformBackend {
public:
    explicit DesktopPlatform(RenderWindow& window) : window_(window) {}

    void openUrl(const std::string& url) override;
    void share(const std::string& subject, const std::string& text) override;
    bool networkReachable() override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;

    // The notice to draw now ("" when none); `realSeconds` is time since start-up (real time).
    std::string_view notice(double realSeconds);
    // The program used to open addresses; tests point it at a harmless command.
    void setOpener(std::string program) { opener_ = std::move(program); }

private:
    RenderWindow& window_;
    std::string opener_ = "xdg-open";
    std::string notice_;
    double noticeStart_ = -1.0; // real time; -1 until the notice is first drawn
    static constexpr double kNoticeSeconds = 2.5;
};

} // namespace gw
