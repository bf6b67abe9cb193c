#pragma once
// The frame loop both runners share: through the script (--script), a number of frames
// (--frames), or until quit.

#include <cstdint>
#include <functional>

namespace gw {

class Game;

enum class FrameResult {
    Ran,      // a frame ran
    Skipped,  // no frame ran (the application is paused); try again
    Closed,   // the window went away: stop
};

// `frame(stepNs)` runs one frame of that many nanoseconds; 0 asks for real time (free play).
// Counted runs ask for the fixed 1/60 s step, scripts for theirs (the fixed step, or a
// recording's own steps), so they repeat exactly. Returns the exit status (1 when the script
// failed, with its message on standard error).
using FrameFn = std::function<FrameResult(int64_t stepNs)>;
int runFrameLoop(Game& game, const FrameFn& frame);

} // namespace gw
