/*
 * Converts advert results to their settings names and back; parsing compares against
 * showResultName(), so both directions share one spelling.
 */
#include "kits/adsdk/ShowResult.h"

#include <algorithm>
#include <cctype>

namespace gw {

std::string_view showResultName(ShowResult result) {
    switch (result) {
    case ShowResult::Finished: return "finished";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Failed: return "failed";
    }
    return "failed";
}

} // namespace gw

namespace gw {

std::optional<ShowResult> parseShowResult(std::string_view text) {
    for (ShowResult r : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        const std::string_view name = showResultName(r);
        // The four-iterator form also compares lengths, so "finish" does not match. The cast is
        // needed because tolower is undefined for negative char values.
        const bool same = std::equal(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
        if (same) return r;
    }
    return std::nullopt;
}

} // namespace gw
