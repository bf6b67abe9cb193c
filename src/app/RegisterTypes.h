#pragma once

namespace gw {

class ClassDB;

// Registers the component types of every layer above the engine (kits, game subsystems),
// so scene files and scripts can name them.
void registerGameTypes(ClassDB& classes);

} // namespace gw
