#pragma once
// Adds the enemies' component types to the engine's type list.

namespace gw {

class ClassDB;

void registerEnemyTypes(ClassDB& classes);

} // namespace gw
