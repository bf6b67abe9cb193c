#pragma once
// The scripted attackers (ambusher, car, dog, laughing attacker, suicide bomber), added to a
// type list.

namespace gw {

class ClassDB;

void registerAttackerTypes(ClassDB& classes);

} // namespace gw
