/*
 * Adds the quest panel and its menu-start trigger to the given class registry.
 */
#include "quests/RegisterQuestTypes.h"

#include "engine/core/ClassDB.h"
#include "quests/Quest.h"
#include "quests/QuestMenuStart.h"

namespace gw {

void registerQuestTypes(ClassDB& classes)
{
    classes.add<Quest>();
    classes.add<QuestMenuStart>();
}

} // namespace gw
