/*
 * Opens the store once, at construction, and commits it from three engine hooks; with nothing
 * pending a commit returns at once.
 */
#include "engine/store/PrefsService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace gw {

PrefsService::PrefsService(Engine& engine) {
    const std::filesystem::path& dataDir = engine.config().dataDir;
    if (dataDir.empty()) {
        Log::debug("prefs: no data folder; saved progress is kept in memory only");
        return;
    }
    // When this is false the store never gets a path, so its commits just forget what is pending.
    if (DataFolder::ensure(dataDir))
        store_.open(dataDir / "prefs.db");
}

PrefsService::~PrefsService() = default;

void PrefsService::endFrame() {
    store_.commit();
}

void PrefsService::applicationPause(bool paused) {
    if (paused)
        store_.commit();
}

void PrefsService::shutdown() {
    store_.commit();
}

} // namespace gw
