/*
 * Holds the limits, the rounding flag and the value, with each setter going through store(), which
 * constrains the candidate and reports whether it differs.
 */
#include "engine/ui/SliderValue.h"

#include <algorithm>
#include <cmath>

namespace gw {

SliderValue::SliderValue(float minValue, float maxValue, bool wholeNumbers, float value)
    : min_(minValue), max_(maxValue), whole_(wholeNumbers) {
    value_ = constrain(value);
}

float SliderValue::constrain(float v) const {
    // NaN leaves the value as it was; in the constructor that is the default 0.
    if (std::isnan(v)) return value_;
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    if (whole_) {
        // Limits are rounded inward, so 0.5 to 3.7 becomes 1 to 3. The max() keeps hi from
        // dropping below lo, which std::clamp requires.
        lo = std::ceil(lo);
        hi = std::max(lo, std::floor(hi));
        v = std::round(v);
    }
    return std::clamp(v, lo, hi);
}

float SliderValue::normalized() const {
    // Avoids dividing zero by zero.
    if (min_ == max_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

bool SliderValue::store(float v) {
    const float next = constrain(v);
    if (next == value_) return false;
    value_ = next;
    return true;
}

bool SliderValue::setValue(float v) { return store(v); }

bool SliderValue::setNormalized(float t) {
    if (std::isnan(t)) return false;
    t = std::clamp(t, 0.0f, 1.0f);
    return store(min_ + (max_ - min_) * t);
}

bool SliderValue::setMinValue(float v) {
    if (std::isnan(v)) return false;
    min_ = v;
    // Storing the current value again pulls it into the new range: 0.2 under a new minimum of 0.5
    // becomes 0.5 and counts as a change.
    return store(value_);
}

bool SliderValue::setMaxValue(float v) {
    if (std::isnan(v)) return false;
    max_ = v;
    return store(value_);
}

bool SliderValue::setWholeNumbers(bool whole) {
    whole_ = whole;
    return store(value_);
}

} // namespace gw
