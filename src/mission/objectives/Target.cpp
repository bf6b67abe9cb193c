/*
 * Steps a fight through its areas by switching enemy objects on and counting kills. Start or a
 * later applyAreas resets the position through beginAreas, and checkClearArea then moves
 * currentArea forward one area at a time.
 */
#include "mission/objectives/Target.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(Target)

void Target::describe(TypeBuilder<Target>& t)
{
    t.field("GPTargetArea", &Target::GPTargetArea)
        .field("TotalArea", &Target::TotalArea)
        .field("currentArea", &Target::currentArea);
    t.method("checkClearArea", &Target::checkClearArea);
}

void Target::Start()
{
    started_ = true;
    beginAreas();
}

void Target::applyAreas(const std::vector<GP_TargetArea>& areas)
{
    GPTargetArea = areas;
    // Before Start the list is only stored, and Start activates it.
    if (started_) beginAreas();
}

void Target::beginAreas()
{
    TotalArea = static_cast<int32_t>(GPTargetArea.size());
    currentArea = 0;
    for (std::size_t i = 0; i < GPTargetArea.size(); ++i) activateArea(i, i == 0);
}

void Target::activateArea(std::size_t index, bool active)
{
    for (const Ref<GameObject>& enemy : GPTargetArea[index].Enemyies)
        if (GameObject* e = enemy.get()) e->SetActive(active);
}

void Target::checkClearArea()
{
    // After the last area currentArea equals the list size, so further kills stop here.
    if (currentArea < 0 || currentArea >= static_cast<int32_t>(GPTargetArea.size())) return;
    GP_TargetArea& area = GPTargetArea[static_cast<std::size_t>(currentArea)];
    area.killEnemy += 1;
    Log::info("kill enemy  = {}", area.killEnemy);
    // With three enemies, kills 1 and 2 return here and kill 3 moves on. An area with no enemies
    // still takes one kill to pass.
    if (area.killEnemy < static_cast<int32_t>(area.Enemyies.size())) return;
    currentArea += 1;
    Log::info("currentArea  = {}", currentArea);
    if (currentArea < static_cast<int32_t>(GPTargetArea.size())) activateArea(static_cast<std::size_t>(currentArea), true);
}

} // namespace gw
