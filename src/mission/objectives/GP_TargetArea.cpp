/*
 * Registers an area's enemy list and kill count as named fields.
 */
#include "mission/objectives/GP_TargetArea.h"

#include "engine/core/GameObject.h"

namespace gw {

void GP_TargetArea::describeFields(FieldsBuilder<GP_TargetArea>& b)
{
    b.field("Enemyies", &GP_TargetArea::Enemyies).field("killEnemy", &GP_TargetArea::killEnemy);
}

} // namespace gw
