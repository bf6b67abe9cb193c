#pragma once
// The component types of scene loading, for scene files and scripts.

namespace gw {

class ClassDB;

void registerLoadingTypes(ClassDB& classes);

} // namespace gw
