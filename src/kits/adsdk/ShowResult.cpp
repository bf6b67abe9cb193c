#include "kits/adsdk/ShowResult.h"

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
