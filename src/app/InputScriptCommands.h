#pragma once
// Script commands that press keys, for both runners:
//   key NAME            down during the next frame, up again from the frame after it
//   hold NAME SECONDS   down from the next frame for SECONDS of real time (frames of 1/60 s)
// NAME is an action ("fire", "jump", "back", "forward", ...) or a key bound to one by default
// ("Space", "Escape", "W", "Mouse1"; a key bound to several actions presses them all, as "Up"
// holds "forward" and "ui_up"); see KeyBindings. A player's own bindings in the settings
// file do not change what a script means. The presses go to the input service as the
// script's own source, so they mix with the keyboard and touches like a second player hand.
//
// Device events, which enter the game exactly where the window's events do (InputRouter: UI
// hit testing, mouse capture, touch controls, key bindings), for both runners:
//   mouse move DX DY [X Y]             motion by pixels (the pointer ends at X Y, else moves by DX DY)
//   mouse down|up left|right|middle X Y   a button at a window point (pixels, top-left origin)
//   mouse click X Y                    left down and up at a point
//   mouse wheel up|down
//   keydown KEY / keyup KEY            a key by its name ("W", "Space", "Escape", "Left Shift")
//   pad down|up BUTTON                 a gamepad button ("A", "B", "Start", "Up", "RightShoulder")
//   pad axis AXIS VALUE                leftx, lefty, rightx, righty (-1..1, y down) or lefttrigger, righttrigger (0..1)
//   touch down|move|up FINGER X Y      a finger (any whole number id) at a window point
// And what a recording (--record) needs to repeat a window run:
//   seed N          reseeds the random generator
//   screen W H      the window's size in pixels, for the UI layout (headless: 1280 720)
//   step NS [COUNT] runs COUNT frames (default 1) of NS nanoseconds each

namespace gw {

class ScriptDriver;

void addInputScriptCommands(ScriptDriver& driver);

} // namespace gw
