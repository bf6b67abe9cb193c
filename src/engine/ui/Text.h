#pragma once
// Text: a UI label. `fontSize` is in canvas units (the renderer scales it with the canvas);
// `font` names a font of assets/fonts without extension.

#include "engine/ui/Graphic.h"

#include <string>

namespace gw {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
    GW_COMPONENT(Text, Graphic)
public:
    static void describe(TypeBuilder<Text>& t);
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 24;
    std::string font = "DejaVuSans";
    TextAnchor alignment = TextAnchor::UpperLeft;

    void setText(std::string value) { text = std::move(value); }
};

} // namespace gw
