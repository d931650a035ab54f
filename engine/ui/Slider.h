#pragma once

#include "engine/core/Event.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A value between MinValue and MaxValue, set by pressing and dragging across its rect: the
// pointer's x from the rect's left edge (MinValue) to its right edge (MaxValue). With whole
// numbers the value is rounded. ValueChanged is raised with the new value whenever it changes.
class Slider : public Selectable {
public:
    static void Describe(Fields<Slider>& f);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    // Clamps into the range (and rounds for whole numbers) first.
    void SetValue(float value);
    // Sets the value without raising ValueChanged.
    void SetValueWithoutNotify(float value);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    EventSource<float>& ValueChanged() { return _valueChanged; }

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Event<float> _valueChanged;
};

} // namespace Engine
