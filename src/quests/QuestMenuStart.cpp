/*
 * Asks the linked quest panel for its recomputation when this component starts, and logs a warning
 * instead when the link is empty.
 */
#include "quests/QuestMenuStart.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "quests/Quest.h"

namespace gw {

GW_REGISTER_COMPONENT(QuestMenuStart)

void QuestMenuStart::describe(TypeBuilder<QuestMenuStart>& t) { t.field("quest", &QuestMenuStart::quest); }

void QuestMenuStart::Start()
{
    if (Quest* q = quest.get()) q->startOnce();
    else Log::warning("quests: the menu has no quest panel to recompute");
}

} // namespace gw
