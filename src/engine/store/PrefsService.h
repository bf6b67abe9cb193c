#pragma once
// PrefsService: the engine's saved progress. Opens <dataDir>/prefs.db from the engine's
// configuration (an empty dataDir keeps everything in memory, as tests want) and commits the
// frame's changes at the end of every frame, when the application pauses and on quit, so a
// change survives the process being killed once its frame has ended.
// Game code goes through the Prefs facade (Prefs.h).

#include "engine/core/EngineService.h"
#include "engine/store/PrefsStore.h"

namespace gw {

class PrefsService final : public EngineService {
public:
    explicit PrefsService(Engine& engine);
    ~PrefsService() override;

    PrefsStore& store() { return store_; }
    const PrefsStore& store() const { return store_; }

    void endFrame() override;
    void applicationPause(bool paused) override;
    void shutdown() override;

private:
    PrefsStore store_;
};

} // namespace gw
