#pragma once
// Canvas: the root of a UI tree. It scales its reference resolution (1280 x 720, landscape)
// to the screen and covers the whole screen. Canvases draw in `sortOrder` (higher on top),
// equal orders in scene order.
//
// `screenMatchMode` picks the scale:
//  - "Expand" (the default): the whole reference rectangle fits on the screen, whatever its
//    aspect ratio; the canvas grows in the other direction (a portrait phone gets a taller
//    canvas), so widgets anchored to an edge stay on it and nothing laid out for the
//    reference screen is cut off;
//  - "Shrink": the reference rectangle covers the screen (the canvas is cut to it);
//  - "MatchWidthOrHeight": the log-space blend of RectLayout::scaleFactor by
//    `matchWidthOrHeight` (0 follows the width, 1 the height).
//
// The input raycaster switch: while off, no widget of this canvas receives pointer or touch
// input (it is drawn as usual and blocks nothing either). A `touchOnly` canvas hears fingers
// only: the mouse passes through it as if it were not there.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace gw {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Component {
    GW_COMPONENT(Canvas, Component)
public:
    static void describe(TypeBuilder<Canvas>& t);

    glm::vec2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f; // 0 follows the width, 1 the height (MatchWidthOrHeight)
    int sortOrder = 0;
    bool touchOnly = false;

    bool raycasterEnabled() const { return raycaster_; }
    void setRaycasterEnabled(bool on) { raycaster_ = on; }
    void EnableRaycaster() { raycaster_ = true; }
    void DisableRaycaster() { raycaster_ = false; }

    // Screen pixels per canvas unit on a screen of that size.
    float scaleFactorFor(float screenW, float screenH) const;

protected:
    // A canvas brings up the UI service, so the keys reach its controls from the first frame
    // (headless too, where nothing draws).
    void Awake() override;

private:
    bool raycaster_ = true;
};

} // namespace gw
