/*
 * Ties the names used in scene data to the complete window's references, so loading can fill them.
 */
#include "mission/GP_GameComplete.h"

#include "engine/ui/Text.h"

namespace gw {

void GP_GameComplete::describeFields(FieldsBuilder<GP_GameComplete>& b)
{
    b.field("TxtCash", &GP_GameComplete::TxtCash).field("TxtQuest", &GP_GameComplete::TxtQuest)
        .field("Hint", &GP_GameComplete::Hint).field("Gamecompleted", &GP_GameComplete::Gamecompleted);
}

} // namespace gw
