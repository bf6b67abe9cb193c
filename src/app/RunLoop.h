#pragma once
// The frame loop both runners share: through the script (--script), a number of frames
// (--frames), or until quit.

#include <functional>

namespace gw {

class Game;

enum class FrameResult {
    Ran,      // a frame ran
    Skipped,  // no frame ran (the application is paused); try again
    Closed,   // the window went away: stop
};

// `frame(fixedStep)` runs one frame; scripted and counted runs ask for the fixed 1/60 s step
// so they repeat exactly, free play for real time. Returns the exit status (1 when the
// script failed, with its message on standard error).
int runFrameLoop(Game& game, const std::function<FrameResult(bool fixedStep)>& frame);

} // namespace gw
