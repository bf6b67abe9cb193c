#pragma once
// MM_Score: the texts of the score screen (record `Score` of the menu manager).

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class Text;

struct MM_Score {
    Ref<Text> TxtHeadshot, TxtKill, TxtTotalTime, TxtMedal, TxtCash;

    static void describeFields(FieldsBuilder<MM_Score>& b);
};

} // namespace gw
