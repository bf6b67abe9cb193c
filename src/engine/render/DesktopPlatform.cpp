/*
 * Carries out platform requests with Linux and SDL calls: a child process for addresses, the
 * clipboard for shared text, the interface list for reachability. share() stores a notice, which
 * notice() times from its first drawing.
 */
#include "engine/render/DesktopPlatform.h"

#include "engine/core/Log.h"
#include "engine/render/RenderWindow.h"

#include <SDL.h>

#include <cctype>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gw {

void DesktopPlatform::openUrl(const std::string& url) {
    // Platform::backend() lets callers reach this method without OpenURL, so the check is
    // repeated.
    if (!Platform::isWebAddress(url)) {
        Log::warning("platform: refused to open \"{}\": only http and https addresses are opened", url);
        return;
    }
    const std::string& address = url;
    const std::string program = opener_;
    // Fork twice so the opener is adopted by init and never left as a zombie here.
    pid_t child = fork();
    if (child < 0) {
        Log::warning("platform: cannot start {} for {}", program, address);
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            // execlp searches PATH and returns only on failure; _exit then skips the exit handlers
            // inherited from the game.
            execlp(program.c_str(), program.c_str(), address.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // The middle process exits at once, so this wait is short; the opener's own result is not
    // seen.
    waitpid(child, &status, 0);
    Log::info("platform: opening {}", address);
}

void DesktopPlatform::share(const std::string& subject, const std::string& text) {
    std::string clip = subject.empty() ? text : subject + "\n" + text;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(clip.c_str()) != 0) {
        Log::info("platform: share (no clipboard): {}", clip);
        notice_ = "Shared: " + text;
    } else {
        notice_ = "Copied to the clipboard";
    }
    // Restarts the timing, so a new notice gets its full time even while an older one shows.
    noticeStart_ = -1.0;
}

std::string_view DesktopPlatform::notice(double realSeconds) {
    if (notice_.empty()) return {};
    if (noticeStart_ < 0) noticeStart_ = realSeconds;
    // A notice first drawn at 10.0 shows up to 12.5 and is cleared by the next later call.
    if (realSeconds - noticeStart_ > kNoticeSeconds) {
        notice_.clear();
        return {};
    }
    return notice_;
}

bool DesktopPlatform::networkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* it = list; it != nullptr && !reachable; it = it->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (it->ifa_addr == nullptr) continue;
        const bool up = (it->ifa_flags & IFF_UP) != 0 && (it->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (it->ifa_flags & IFF_LOOPBACK) != 0;
        const int family = it->ifa_addr->sa_family;
        reachable = up && !loopback && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return reachable;
}

} // namespace gw

namespace gw {

void DesktopPlatform::setFullScreen(bool on) { window_.setFullscreen(on); }

bool DesktopPlatform::fullScreen() const { return window_.fullscreen(); }

} // namespace gw
