#pragma once

namespace gw {

class ClassDB;

// Registers the touch kit's component types for scene files.
void registerTouchTypes(ClassDB& classes);

} // namespace gw
