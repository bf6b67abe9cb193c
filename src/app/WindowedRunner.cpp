#include "app/Game.h"
#include "engine/core/Log.h"

namespace gw {

// Until the window front end is in, a windowed run says so and runs headless.
int runWindowed(Game& game) {
    Log::warning("This build has no window front end yet; running without a window");
    return runHeadless(game);
}

} // namespace gw
