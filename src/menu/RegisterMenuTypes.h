#pragma once
// Registers the menu's component types.

namespace gw {

class ClassDB;

void registerMenuTypes(ClassDB& classes);

} // namespace gw
