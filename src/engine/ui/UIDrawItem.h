#pragma once
// UIDrawItem: one widget for the renderer's UI pass, in drawing order (later on top).
// `graphic` is the widget itself; cast it by `kind` (Image, RawImage, Text) to read its
// sprite, fill, texture or text. Valid until the UI service lays out again (next frame).

#include "engine/ui/UIRect.h"

#include <glm/vec4.hpp>

namespace gw {

class Graphic;

struct UIDrawItem {
    enum class Kind : unsigned char { Image, RawImage, Text };
    Kind kind = Kind::Image;
    UIRect rect;                       // screen pixels, top-left origin
    glm::vec4 color{1.0f};             // the widget's colour, alpha times its canvas groups'
    float scale = 1.0f;                // screen pixels per canvas unit (font sizes, borders)
    const Graphic* graphic = nullptr;
    bool clipped = false;              // drawn only inside `clip` (a scrolling list's viewport)
    UIRect clip;                       // screen pixels
};

} // namespace gw
