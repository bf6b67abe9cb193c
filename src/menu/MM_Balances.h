#pragma once
// MM_Balances: the cash and medal texts of one menu panel (the main panel, the quest panel,
// the store panel). Records `Menu`, `Quest` and `Store` of the menu manager.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class Text;

struct MM_Balances {
    Ref<Text> TxtMedal, TxtCash;

    static void describeFields(FieldsBuilder<MM_Balances>& b);
};

} // namespace gw
