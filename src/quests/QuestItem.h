#pragma once
// QuestItem: one quest as the quest list shows it. `Percentage` is what the list shows and
// sorts by (-10 for a claimed quest); `Original_Percentage` is kept for the scene format and
// not used.

#include "engine/core/TypeBuilder.h"

#include <cstdint>
#include <string>

namespace gw {

struct QuestItem {
    int32_t No = 0;          // quest number 0..99
    int32_t Percentage = 0;
    int32_t Original_Percentage = 0;
    int32_t medal = 0;       // reward
    std::string Task;

    static void describeFields(FieldsBuilder<QuestItem>& b);
};

} // namespace gw
