/*
 * Connects the rules of SliderValue to scene fields, pointer, keys and two optional rectangles.
 * Scene values wait in the file fields until the first rules() call builds the live value from
 * them. From then on the setters alter the live value and pass the outcome to changed(), which
 * copies it back to the file fields. If the value moved, changed() also updates the rectangles and
 * then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(Slider)

void Slider::describe(TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::fileMin_)
        .field("maxValue", &Slider::fileMax_)
        .field("wholeNumbers", &Slider::fileWhole_)
        .field("value", &Slider::fileValue_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .method("SetValue", &Slider::setValue);
}

// Even const getters may trigger this build, hence the mutable members. Once pending_ is cleared,
// writing a file field directly no longer reaches the live value.
const SliderValue& Slider::rules() const {
    // The scene file sets the four fields in any order; they take effect together on first use.
    if (pending_) {
        v_ = SliderValue(fileMin_, fileMax_, fileWhole_, fileValue_);
        pending_ = false;
    }
    return v_;
}

SliderValue& Slider::rules() {
    static_cast<const Slider*>(this)->rules();
    return v_;
}

void Slider::Awake() { showValue(); }

// The copy back runs even when the value stayed put, since a limit can change alone: raising the
// maximum from 1 to 2 leaves a value of 0.5 as it is.
void Slider::changed(bool didChange) {
    const SliderValue& r = rules();
    fileMin_ = r.minValue();
    fileMax_ = r.maxValue();
    fileWhole_ = r.wholeNumbers();
    fileValue_ = r.value();
    if (!didChange) return;
    // Fields and rectangles are brought up to date before the event, so a listener that reads the
    // slider sees the new state.
    showValue();
    onValueChanged.invoke(Value(r.value()), uiPathOf(gameObject()));
}

void Slider::setMinValue(float v) { changed(rules().setMinValue(v)); }
void Slider::setMaxValue(float v) { changed(rules().setMaxValue(v)); }
void Slider::setWholeNumbers(bool whole) { changed(rules().setWholeNumbers(whole)); }
void Slider::setValue(float v) { changed(rules().setValue(v)); }
void Slider::setNormalizedValue(float t) { changed(rules().setNormalized(t)); }

void Slider::setValueWithoutNotify(float v) {
    if (rules().setValue(v)) showValue();
    // Only syncs the file fields; passing false returns before the listeners are called.
    changed(false);
}

int Slider::addListener(std::function<void(float)> listener) {
    return onValueChanged.addListener([fn = std::move(listener)](const Value& v) {
        if (v.kind() == ValueKind::Float || v.kind() == ValueKind::Int) fn(v.asFloat());
    });
}

void Slider::setFromPointer(const PointerEvent& e) {
    const RectTransform* rt = GetComponent<RectTransform>().get();
    if (!rt || rt->screenRect().w <= 0.0f) return;
    const UIRect& r = rt->screenRect();
    // A slider 200 pixels wide starting at x = 100 and touched at 150 gives 0.25. Beyond either
    // end the result holds at 0 or 1.
    setNormalizedValue(std::clamp((e.position.x - r.x) / r.w, 0.0f, 1.0f));
}

void Slider::onPointerDown(const PointerEvent& e) {
    if (acceptsInput()) setFromPointer(e);
}

void Slider::onPointerDrag(const PointerEvent& e) {
    if (acceptsInput()) setFromPointer(e);
}

bool Slider::onNavigate(NavDirection direction) {
    if (direction != NavDirection::Left && direction != NavDirection::Right) return false;
    if (!acceptsInput()) return true; // a focused slider keeps left and right even when locked
    // Limits 0 and 50 give a step of 5. With fractional values and reversed limits the step turns
    // negative, so Right still heads for maxValue.
    const float step = wholeNumbers() ? 1.0f : (maxValue() - minValue()) * 0.1f;
    setValue(value() + (direction == NavDirection::Right ? step : -step));
    return true;
}

void Slider::showValue() const {
    // Anchors are fractions of the parent, so the next layout does the sizing: at 0.25 the fill's
    // anchors span the left quarter and the handle's meet at its edge.
    const float t = rules().normalized();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

} // namespace gw
