/*
 * Registers the two balance texts under names that scene data uses.
 */
#include "menu/MM_Balances.h"

#include "engine/ui/Text.h"

namespace gw {

void MM_Balances::describeFields(FieldsBuilder<MM_Balances>& b)
{
    b.field("TxtMedal", &MM_Balances::TxtMedal).field("TxtCash", &MM_Balances::TxtCash);
}

} // namespace gw
