#pragma once

namespace gw {

class ClassDB;

// Registers the panel kit's component types for scene files.
void registerPanelTypes(ClassDB& classes);

} // namespace gw
