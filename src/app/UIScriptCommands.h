#pragma once

namespace gw {

class ScriptDriver;

// Adds the widget commands to a script driver:
//   click PATH             the Button's click, as a tap would give it
//   toggle PATH on|off     the Toggle set on or off
//   slide PATH VALUE       the Slider set to VALUE
// An object without the widget stops the run; a widget a tap could not reach (inactive, not
// interactable, raycaster off) is left alone with a warning in the log.
void addUIScriptCommands(ScriptDriver& driver);

} // namespace gw
