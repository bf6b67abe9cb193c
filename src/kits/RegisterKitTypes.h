#pragma once

namespace gw {

class ClassDB;

// Registers the component types of every kit (minimap, panels, touch controls, ...).
void registerKitTypes(ClassDB& classes);

} // namespace gw
