#pragma once
// SliderValue: the value rules of a slider. The value always lies between the two limits
// (whichever is smaller is the bottom, so a range set upside down still holds), and with
// `wholeNumbers` it is rounded to the nearest integer. Every setter reports whether the value
// changed, which is when a slider tells its listeners.

namespace gw {

class SliderValue {
public:
    SliderValue() = default;
    SliderValue(float minValue, float maxValue, bool wholeNumbers, float value);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }
    // 0 at minValue, 1 at maxValue; 0 for an empty range.
    float normalized() const;

    // Each returns true when the (clamped, rounded) value differs from before.
    bool setValue(float v);
    bool setNormalized(float t);
    bool setMinValue(float v);
    bool setMaxValue(float v);
    bool setWholeNumbers(bool whole);

    // The value `v` would become, without storing it.
    float constrain(float v) const;

private:
    bool store(float v);
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

} // namespace gw
