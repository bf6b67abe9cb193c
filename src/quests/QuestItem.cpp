/*
 * Binds the fields of a quest entry to text names, which must stay in step with the struct.
 */
#include "quests/QuestItem.h"

namespace gw {

void QuestItem::describeFields(FieldsBuilder<QuestItem>& b)
{
    b.field("No", &QuestItem::No)
        .field("Percentage", &QuestItem::Percentage)
        .field("Original_Percentage", &QuestItem::Original_Percentage)
        .field("medal", &QuestItem::medal)
        .field("Task", &QuestItem::Task);
}

} // namespace gw
