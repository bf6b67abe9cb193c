#pragma once
// The simple zombie, its relays and the zombie spawners, added to a type list.

namespace gw {

class ClassDB;

void registerZombieTypes(ClassDB& classes);

} // namespace gw
