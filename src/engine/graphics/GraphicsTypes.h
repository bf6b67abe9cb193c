#pragma once
// The component types of the graphics folder, for the app's type list.

namespace gw {

class ClassDB;

void registerGraphicsTypes(ClassDB& classes);

} // namespace gw
