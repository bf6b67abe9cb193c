#pragma once
// AdSettings: how the advertising stand-in behaves, filled by the app from its settings
// (tests fill it directly).

#include "kits/adsdk/ShowResult.h"

namespace gw {

class Settings;

struct AdSettings {
    enum class Readiness {
        Never,        // no placement ever becomes ready
        AfterSeconds, // every placement is ready `readySeconds` of real time after Initialize
    };
    Readiness readiness = Readiness::AfterSeconds;
    double readySeconds = 0.0; // real time, counted from Initialize
    ShowResult result = ShowResult::Finished; // what every shown advert ends with

    // From the settings keys "ads_ready" ("never", or seconds of real time as a number or a
    // text) and "ads_result" ("finished", "skipped", "failed"). Missing keys keep the
    // defaults above; bad values are logged and keep them too.
    static AdSettings read(const Settings& settings);
};

} // namespace gw
