#pragma once
// GP_MainC: the mission HUD, references set in the scene file.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class GameObject;
class Image;
class Text;

struct GP_MainC {
    Ref<Text> TxtCash, TxtMedal, TxtHealth, TxtBulletLeft, TxtTime, TxtKill, TxtAmmo, TxtGarnade, TxtArmor;
    Ref<Image> ImgArmor;   // armor gauge, shown by its fill amount
    Ref<Image> PowerBar;
    Ref<GameObject> crossHair1, crossCentre;
    Ref<GameObject> Menu;     // the HUD root
    Ref<GameObject> Pause;    // the pause window root
    Ref<GameObject> FPSMenu;  // the touch-controls group
    Ref<GameObject> GlowArmor;
    Ref<GameObject> powerbar;  // health bar with the children "bar_simple" and "bar_glow"
    Ref<GameObject> ArmorAds;
    Ref<GameObject> healthanimation;  // low-health warning

    static void describeFields(FieldsBuilder<GP_MainC>& b);
};

} // namespace gw
