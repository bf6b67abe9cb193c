#pragma once
// The hazards and markers of mission levels (barrel generator, mines, snowmen, the bobbing
// marker, the editor markers), added to a type list.

namespace gw {

class ClassDB;

void registerHazardTypes(ClassDB& classes);

} // namespace gw
