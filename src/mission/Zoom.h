#pragma once
// Zoom: the sniper scope's controls, references set in the scene file. The HUD controls
// listed here are hidden while the scope is up.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class GameObject;
class Slider;

struct Zoom {
    Ref<GameObject> Zoomimage;  // the scope overlay
    Ref<GameObject> MainMenu, Jump, garnade, Gun, MoveInput;
    Ref<Slider> ZoomSlider;      // zoom level, degrees of field of view
    Ref<GameObject> WeaponCamera;  // the camera that draws the weapon

    static void describeFields(FieldsBuilder<Zoom>& b);
};

} // namespace gw
