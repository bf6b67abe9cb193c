#pragma once
// QuestMenuStart: recomputes the quests when the menu starts. The quest panel (with its Quest
// component) stays inactive until the player opens it, yet the claimable count must be known
// at once: the mission windows show it. This sits on the always-active menu manager object
// and runs the panel's recomputation at menu start; the panel itself then only draws.

#include "engine/core/Component.h"

namespace gw {

class Quest;

class QuestMenuStart : public Component {
    GW_COMPONENT(QuestMenuStart, Component)
public:
    static void describe(TypeBuilder<QuestMenuStart>& t);

    Ref<Quest> quest;

protected:
    void Start() override;
};

} // namespace gw
