#pragma once
// Registers the quest panel's component types.

namespace gw {

class ClassDB;

void registerQuestTypes(ClassDB& classes);

} // namespace gw
