/*
 * Formats an int with grouped digits and keeps a text element in step with an observable value.
 * Unlike a display that waits to be enabled, Init follows at once; OnEnable, OnDisable and the
 * teardown paths then reuse Follow and Unfollow. Each render formats into _buffer, so its storage
 * is reused from one change to the next.
 */
#include "ui/displays/IntValueDisplay.h"

#include <cstdint>

#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"

namespace Zelt::UI::Displays {

void IntValueDisplay::Describe(Engine::Fields<IntValueDisplay>& f) {
    f.Field("_valueText", &IntValueDisplay::_valueText);
}

std::string IntValueDisplay::Format(int value) {
    std::string text;
    FormatInto(text, value);
    return text;
}

void IntValueDisplay::FormatInto(std::string& out, int value) {
    out.clear();
    // The digit loop below stops at zero and would leave the text empty for this value.
    if (value == 0) {
        out.push_back('0');
        return;
    }
    // The magnitude in 64 bits, so that the smallest int has one too.
    std::int64_t magnitude = value;
    if (magnitude < 0) {
        out.push_back('-');
        magnitude = -magnitude;
    }
    // Ten places are enough for a 32-bit int: the largest magnitude, 2147483648, has ten digits.
    char digits[10];
    int count = 0;
    while (magnitude > 0) {
        // Digits come out lowest first: 1234567 is stored as 7, 6, 5, 4, 3, 2, 1 with count 7.
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        // Here i is the number of digits still to write. For 1234567 a separator follows the 1 (i
        // = 6) and the 4 (i = 3); the test i > 0 keeps one from trailing the last digit.
        if (i > 0 && i % 3 == 0) {
            out.append(GroupSeparator);
        }
    }
}

// Init follows the value even on a display that never woke, which gets no OnDestroy.
IntValueDisplay::~IntValueDisplay() { Unfollow(); }

void IntValueDisplay::Init(Common::Values::IValue<int>& value) {
    Unfollow();
    _valueObserver = &value;
    Follow();
}

void IntValueDisplay::OnEnable() { Follow(); }

void IntValueDisplay::OnDisable() { Unfollow(); }

// Init may have followed the value while the display was not enabled.
void IntValueDisplay::OnDestroy() { Unfollow(); }

void IntValueDisplay::Follow() {
    if (_valueObserver == nullptr) {
        return;
    }
    // Drawn even when already subscribed, so OnEnable after an Init on a disabled display
    // refreshes the text without adding a second handler.
    Render(_valueObserver->Value());
    if (_followed == nullptr) {
        _valueObserver->ValueChanged().Add<&IntValueDisplay::ValueObserverOnValueChanged>(this);
        _followed = _valueObserver;
    }
}

void IntValueDisplay::Unfollow() {
    if (_followed != nullptr) {
        _followed->ValueChanged().Remove<&IntValueDisplay::ValueObserverOnValueChanged>(this);
        _followed = nullptr;
    }
}

void IntValueDisplay::Render(int value) {
    if (Engine::Text* text = _valueText.Get()) {
        FormatInto(_buffer, value);
        text->SetText(_buffer);
    }
}

void IntValueDisplay::ValueObserverOnValueChanged(int value) { Render(value); }

} // namespace Zelt::UI::Displays
