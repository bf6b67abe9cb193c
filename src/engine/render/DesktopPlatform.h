#pragma once
// DesktopPlatform: the platform services on a Linux desktop: open a web address through the
// system, share (clipboard plus a short notice), network reachability, and the quality-level
// list. Only http and https addresses are opened; the address goes to xdg-open as one
// argument of a fork/exec, never through a shell.

#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct QualityLevel {
    const char* name;
    float resolutionScale;   // 3-D pass size relative to the window, 0.25..1
    float fogDetail;         // 0: no fog, 1: full fog
    float particleScale;     // share of each burst's particles that are emitted
    bool blobShadows;        // soft contact shadows under characters
};

class DesktopPlatform {
public:
    // The engine's quality-level list; the settings screen picks levels 3 and 4.
    static const std::vector<QualityLevel>& qualityLevels();

    // True for an absolute http:// or https:// address with a host and no spaces or
    // control characters. Anything else (file:, javascript:, relative paths, options
    // that start with '-') is refused.
    static bool isWebAddress(std::string_view url);
    // Hands a web address to the system's opener without waiting for it. Refused
    // addresses and a failed start are logged; returns whether the opener was started.
    bool openUrl(std::string_view url);
    // Puts `subject` and `text` on the clipboard and raises a notice for a few seconds.
    void share(std::string_view subject, std::string_view text);
    // The notice to draw now ("" when none); `realSeconds` is time since start-up (real time).
    std::string_view notice(double realSeconds);
    // True when some non-loopback network interface is up with an address.
    static bool networkReachable();

    // The program used to open addresses; tests point it at a harmless command.
    void setOpener(std::string program) { opener_ = std::move(program); }

private:
    std::string opener_ = "xdg-open";
    std::string notice_;
    double noticeStart_ = -1.0;    // real time; -1 until the notice is first drawn
    static constexpr double kNoticeSeconds = 2.5;
};

} // namespace gw
