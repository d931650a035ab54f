#pragma once

#include <cstddef>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Zelt {

// The game's one switch for pointer input. While it is off, clicks and touches read as absent,
// so nothing on the field reacts to them; the pointer position stays readable. It starts off
// and the control updater switches it on when the game scene comes up.
class ZeltInput {
public:
    ZeltInput() = delete;

    // The fingers on the screen, read as a range (`for (Engine::Touch t : ZeltInput::Touches())`);
    // empty while input is off. It reads the frame's input as it iterates and holds nothing.
    class TouchRange {
    public:
        class Iterator {
        public:
            explicit Iterator(int index) : _index(index) {}
            Engine::Touch operator*() const;
            Iterator& operator++() {
                ++_index;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            int _index;
        };

        Iterator begin() const { return Iterator(0); }
        Iterator end() const { return Iterator(TouchCount()); }
        std::size_t size() const { return static_cast<std::size_t>(TouchCount()); }
    };

    static bool IsEnabled() { return _isEnabled; }
    // Raises EnableStateChanged only when the value changes.
    static void SetIsEnabled(bool enabled);
    // Subscribers must remove themselves before they are destroyed: the event is static.
    static Engine::EventSource<bool>& EnableStateChanged() { return _enableStateChanged; }

    // Screen pixels, origin at the bottom-left; readable whether input is on or off.
    static Engine::Vector2 MousePosition();
    // False while input is off.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // 0 while input is off.
    static int TouchCount();
    // The touch at `index`; throws Engine::ArgumentError when `index` is not below TouchCount()
    // (so always while input is off).
    static Engine::Touch GetTouch(int index);
    static TouchRange Touches() { return {}; }

private:
    static inline bool _isEnabled = false;
    static inline Engine::Event<bool> _enableStateChanged;
};

} // namespace Zelt
