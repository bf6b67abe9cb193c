/*
 * Turns the two advert settings into an AdSettings. read() starts from the defaults and overwrites
 * a member only once its value has passed the checks, so a bad entry costs a warning and nothing
 * else. Readiness and result are read independently of each other.
 */
#include "kits/adsdk/AdSettings.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <charconv>
#include <cmath>
#include <string>

namespace gw {

namespace {

// Accepts the text only when the number uses all of it: "2.5" passes, "2.5s" and an empty text do
// not.
bool readSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

void readReadiness(const Settings& settings, AdSettings& out) {
    double seconds = 0.0;
    if (std::optional<double> n = settings.number("ads_ready")) {
        seconds = *n;
    } else if (std::optional<std::string> t = settings.text("ads_ready")) {
        if (*t == "never") {
            out.readiness = AdSettings::Readiness::Never;
            return;
        }
        if (!readSeconds(*t, seconds)) {
            Log::warning("setting ads_ready: \"{}\" is neither \"never\" nor a number of seconds; adverts are ready after {} s",
                         *t, out.readySeconds);
            return;
        }
    } else {
        return;
    }
    // from_chars also accepts "inf" and "nan", so a text that parsed can still be refused here.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Log::warning("setting ads_ready: {} is not a number of seconds >= 0; adverts are ready after {} s", seconds,
                     out.readySeconds);
        return;
    }
    out.readiness = AdSettings::Readiness::AfterSeconds;
    out.readySeconds = seconds;
}

} // namespace

AdSettings AdSettings::read(const Settings& settings) {
    AdSettings out;
    readReadiness(settings, out);
    if (std::optional<std::string> t = settings.text("ads_result")) {
        if (std::optional<ShowResult> r = parseShowResult(*t)) out.result = *r;
        else Log::warning("setting ads_result: \"{}\" is not finished, skipped or failed; adverts end finished", *t);
    }
    return out;
}

} // namespace gw
