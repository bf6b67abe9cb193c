/*
 * Lists the HUD references under the names by which scene data sets them; a name changed here no
 * longer matches the data written with it.
 */
#include "mission/GP_MainC.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gw {

void GP_MainC::describeFields(FieldsBuilder<GP_MainC>& b)
{
    // PowerBar and powerbar differ only in letter case but are separate members, an Image and a
    // GameObject, so keep both spellings exact.
    b.field("TxtCash", &GP_MainC::TxtCash).field("TxtMedal", &GP_MainC::TxtMedal)
        .field("TxtHealth", &GP_MainC::TxtHealth).field("TxtBulletLeft", &GP_MainC::TxtBulletLeft)
        .field("TxtTime", &GP_MainC::TxtTime).field("TxtKill", &GP_MainC::TxtKill)
        .field("TxtAmmo", &GP_MainC::TxtAmmo).field("TxtGarnade", &GP_MainC::TxtGarnade)
        .field("TxtArmor", &GP_MainC::TxtArmor).field("ImgArmor", &GP_MainC::ImgArmor)
        .field("PowerBar", &GP_MainC::PowerBar).field("crossHair1", &GP_MainC::crossHair1)
        .field("crossCentre", &GP_MainC::crossCentre).field("Menu", &GP_MainC::Menu)
        .field("Pause", &GP_MainC::Pause).field("FPSMenu", &GP_MainC::FPSMenu)
        .field("GlowArmor", &GP_MainC::GlowArmor).field("powerbar", &GP_MainC::powerbar)
        .field("ArmorAds", &GP_MainC::ArmorAds).field("healthanimation", &GP_MainC::healthanimation);
}

} // namespace gw
