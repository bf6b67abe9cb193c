#pragma once

namespace gw {

class ClassDB;

// Registers every component type the engine itself provides. The Engine calls it.
void registerEngineTypes(ClassDB& classes);

} // namespace gw
