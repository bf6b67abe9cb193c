#pragma once
// The component types of the game-state layer, for scene files and scripts. The app calls
// this with the other layers' register functions when it makes its engine; tests that load
// scenes using these types call it on their own engine.

namespace gw {

class ClassDB;

void registerGameStateTypes(ClassDB& classes);

} // namespace gw
