/*
 * Publishes the scope's references by name through a FieldsBuilder, since Zoom is a plain struct
 * and not a registered component.
 */
#include "mission/Zoom.h"

#include "engine/ui/Slider.h"

namespace gw {

void Zoom::describeFields(FieldsBuilder<Zoom>& b)
{
    b.field("Zoomimage", &Zoom::Zoomimage).field("MainMenu", &Zoom::MainMenu).field("Jump", &Zoom::Jump)
        .field("garnade", &Zoom::garnade).field("Gun", &Zoom::Gun).field("MoveInput", &Zoom::MoveInput)
        .field("ZoomSlider", &Zoom::ZoomSlider).field("WeaponCamera", &Zoom::WeaponCamera);
}

} // namespace gw
