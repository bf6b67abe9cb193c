#pragma once
// RawImage: a whole picture drawn into the widget's rectangle: either a named texture
// (assets/pictures without extension) or, when `picture` is not 0, an in-memory picture
// handed over by whoever made it (a downloaded feed picture), by its PictureStore handle. It wins
// over the name; 0 means none.

#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string>

namespace gw {

class RawImage : public Graphic {
    GW_COMPONENT(RawImage, Graphic)
public:
    static void describe(TypeBuilder<RawImage>& t);

    std::string texture;
    uint32_t picture = 0;
};

} // namespace gw
