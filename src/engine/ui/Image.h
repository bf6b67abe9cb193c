#pragma once
// Image: a sprite (by name, assets/pictures without extension; empty draws a plain
// rectangle of `color`). A Filled image shows only `fillAmount` (0..1) of itself:
// Horizontal from the left (fillOrigin 0) or right (1), Vertical from the bottom (0) or top
// (1), Radial360 as a clock hand sweeping from the top, clockwise unless `fillClockwise` is
// false. Gauges (armor, health bars) use it.

#include "engine/ui/Graphic.h"

#include <string>

namespace gw {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    GW_COMPONENT(Image, Graphic)
public:
    static void describe(TypeBuilder<Image>& t);

    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const;
    // Clamped to 0..1; not-a-number is ignored.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace gw
