#pragma once
// Registers the mission components with the engine's class list.

namespace gw {

class ClassDB;

void registerMissionTypes(ClassDB& classes);

} // namespace gw
