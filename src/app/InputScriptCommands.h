#pragma once
// Script commands that press keys, for both runners:
//   key NAME            down during the next frame, up again from the frame after it
//   hold NAME SECONDS   down from the next frame for SECONDS of real time (frames of 1/60 s)
// NAME is an action ("fire", "jump", "back", "forward", ...) or a key bound to one by default
// ("Space", "Escape", "W", "Mouse1"; a key bound to several actions presses them all, as "Up"
// holds "forward" and "ui_up"); see KeyBindings. A player's own bindings in the settings
// file do not change what a script means. The presses go to the input service as the
// script's own source, so they mix with the keyboard and touches like a second player hand.

namespace gw {

class ScriptDriver;

void addInputScriptCommands(ScriptDriver& driver);

} // namespace gw
