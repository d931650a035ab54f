/*
 * Keeps a number within a range and maps it to and from a position across the slider's rect.
 * Presses and drags go through SetFromPointer to SetNormalizedValue and then SetValue, the one
 * place that raises the event. The range and rounding setters pass the current value through
 * SetValue again, so a value they push to a new place is announced as well.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

float Slider::Constrain(float value) const {
    // std::clamp needs its bounds in order, while MinValue may be above MaxValue.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == _value) {
        return;
    }
    // Stored before the event is raised, so a listener that reads Value sees the new number.
    _value = constrained;
    _valueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) { _value = Constrain(value); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below. A reversed one works: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    const RectTransform* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const UiRect r = rect->Rect();
    if (r.width <= 0.0f) {
        return;
    }
    // With the left edge at 100 and width 200, a pointer at x 150 gives 0.25. A drag past either
    // edge is clamped to that end of the range.
    SetNormalizedValue((data.Position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

void Slider::Describe(Fields<Slider>& f) {
    f.Include<Selectable>();
    f.Field("_minValue", &Slider::_minValue);
    f.Field("_maxValue", &Slider::_maxValue);
    f.Field("_wholeNumbers", &Slider::_wholeNumbers);
    f.Field("_value", &Slider::_value);
}

} // namespace Engine
