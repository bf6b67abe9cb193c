/*
 * Registers the five score texts by name, so that scene data can bind each to a widget.
 */
#include "menu/MM_Score.h"

#include "engine/ui/Text.h"

namespace gw {

void MM_Score::describeFields(FieldsBuilder<MM_Score>& b)
{
    b.field("TxtHeadshot", &MM_Score::TxtHeadshot).field("TxtKill", &MM_Score::TxtKill)
        .field("TxtTotalTime", &MM_Score::TxtTotalTime).field("TxtMedal", &MM_Score::TxtMedal)
        .field("TxtCash", &MM_Score::TxtCash);
}

} // namespace gw
