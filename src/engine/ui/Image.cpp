/*
 * Publishes the image settings and keeps the fill amount that callers read within 0..1.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/NamedEnumField.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
// Both name lists follow the order of their enumerators.
constexpr std::array<const char*, 2> kTypeNames = {"Simple", "Filled"};
constexpr std::array<const char*, 3> kFillNames = {"Horizontal", "Vertical", "Radial360"};
} // namespace

GW_NAMED_ENUM_FIELD(ImageType, kTypeNames)
GW_NAMED_ENUM_FIELD(FillMethod, kFillNames)

GW_REGISTER_COMPONENT(Image)

void Image::describe(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmount_);
}

// Checked again on reading because the published field is bound to the raw member, bypassing the
// setter: a stored 1.5 reads as 1, and NaN as a full image.
float Image::fillAmount() const { return std::isnan(fillAmount_) ? 1.0f : std::clamp(fillAmount_, 0.0f, 1.0f); }

void Image::setFillAmount(float amount) {
    // Clamping would let NaN through, since its comparisons are all false; returning keeps the
    // previous amount.
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace gw
