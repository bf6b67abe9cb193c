#pragma once

namespace gw {

class ClassDB;

// Registers the UI component types (Canvas, RectTransform, widgets) for scene files.
void registerUITypes(ClassDB& classes);

} // namespace gw
