/*
 * Ties the failed window's object and texts to the names under which scene data sets them.
 */
#include "mission/GP_GameOver.h"

#include "engine/ui/Text.h"

namespace gw {

void GP_GameOver::describeFields(FieldsBuilder<GP_GameOver>& b)
{
    b.field("GameOver", &GP_GameOver::GameOver).field("Cash", &GP_GameOver::Cash)
        .field("Quest", &GP_GameOver::Quest).field("Hint", &GP_GameOver::Hint);
}

} // namespace gw
