#pragma once
// InputRecorder: writes what a window run's input devices did (--record FILE) as a scenario
// script: the seed and window size first, then frame by frame the input events the game
// took (the device commands of InputScriptCommands.h) and the frame's own time step. Run
// headless with the same start options (--mission, --scene, a fresh --data-dir), the script
// plays the same game again: same seed, same events, same steps. A failure to write is
// logged once and the game goes on unrecorded.

#include <cstdint>
#include <fstream>
#include <string>

namespace gw {

class InputRouter;
struct InputEvent;

class InputRecorder {
public:
    // Starts the file; `startOptions` is written in its header as the way to replay it.
    bool open(const std::string& path, uint64_t seed, int width, int height, const std::string& startOptions);
    // Hooks onto the router's events until close().
    void attach(InputRouter& router);
    // One frame of `stepNs` ran after the events recorded since the last one.
    void frameRan(int64_t stepNs);
    void close();
    bool isOpen() const { return out_.is_open(); }

    // The script command that repeats `event` (exposed for tests).
    static std::string commandFor(const InputEvent& event);

private:
    void flushSteps();
    void write(const std::string& line);

    std::ofstream out_;
    std::string path_;
    InputRouter* router_ = nullptr;
    int64_t stepNs_ = 0; // frames of this step not written yet
    int64_t steps_ = 0;
    bool failed_ = false;
};

} // namespace gw
