#pragma once

namespace gw {

class ScriptDriver;

// Adds the command that checks what was heard, for both runners:
//   heard CLIP [N]   CLIP (a sound name, as assets/audio/CLIP.wav) has started at least N
//                    times (1 when not given) since the game began, on any source or as an
//                    interface sound
// A clip heard fewer times, or a bad count, stops the run with how often it was heard.
void addSoundScriptCommands(ScriptDriver& driver);

} // namespace gw
