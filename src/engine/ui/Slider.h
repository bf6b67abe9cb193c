#pragma once
// Slider: a value between minValue and maxValue (see SliderValue.h for clamping and whole
// numbers). Its listeners (onValueChanged, the new value as a float) hear every change of
// value, from dragging or from code. Dragging along the slider's width sets the value by
// the pointer's place (left end = minValue). `fillRect` and `handleRect`, when set, are
// stretched / placed to show the value. Left and right on a focused slider step the value by
// 1 with whole numbers, else by a tenth of the range.

#include "engine/ui/Selectable.h"
#include "engine/ui/SliderValue.h"
#include "engine/ui/UIEvent.h"

#include <functional>

namespace gw {

class RectTransform;

class Slider : public Selectable {
    GW_COMPONENT(Slider, Selectable)
public:
    static void describe(TypeBuilder<Slider>& t);

    UIEvent onValueChanged{ValueKind::Float};
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return rules().minValue(); }
    float maxValue() const { return rules().maxValue(); }
    bool wholeNumbers() const { return rules().wholeNumbers(); }
    float value() const { return rules().value(); }
    float normalizedValue() const { return rules().normalized(); }

    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);
    void setValue(float v);
    void setNormalizedValue(float t);
    void setValueWithoutNotify(float v);
    int addListener(std::function<void(float)> listener);

    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    bool onNavigate(NavDirection direction) override;

protected:
    void Awake() override;

private:
    const SliderValue& rules() const;
    SliderValue& rules();
    void changed(bool didChange);
    void setFromPointer(const PointerEvent& e);
    void showValue() const;
    mutable SliderValue v_;
    mutable bool pending_ = true;
    // Scene-file values, applied together on first use; kept equal to the live ones after.
    float fileMin_ = 0.0f;
    float fileMax_ = 1.0f;
    bool fileWhole_ = false;
    float fileValue_ = 0.0f;
};

} // namespace gw
