#include "engine/render/DesktopPlatform.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cctype>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gw {

const std::vector<QualityLevel>& DesktopPlatform::qualityLevels() {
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

bool DesktopPlatform::isWebAddress(std::string_view url) {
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
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
    if (std::size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    return !host.empty() && host.front() != ':' && host.front() != '-';
}

bool DesktopPlatform::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warning("platform: refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    const std::string address(url);
    const std::string program = opener_;
    // Fork twice so the opener is adopted by init and never left as a zombie here.
    pid_t child = fork();
    if (child < 0) {
        Log::warning("platform: cannot start {} for {}", program, address);
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execlp(program.c_str(), program.c_str(), address.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Log::info("platform: opening {}", address);
    return true;
}

void DesktopPlatform::share(std::string_view subject, std::string_view text) {
    std::string clip = subject.empty() ? std::string(text) : std::string(subject) + "\n" + std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(clip.c_str()) != 0) {
        Log::info("platform: share (no clipboard): {}", clip);
        notice_ = "Shared: " + std::string(text);
    } else {
        notice_ = "Copied to the clipboard";
    }
    noticeStart_ = -1.0;
}

std::string_view DesktopPlatform::notice(double realSeconds) {
    if (notice_.empty()) return {};
    if (noticeStart_ < 0) noticeStart_ = realSeconds;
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
