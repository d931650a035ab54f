#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// The keyboard keys the game can ask about, by their place on the keyboard rather than the
// character they type. A window backend maps its own key codes onto these; keys it cannot map
// are not reported.
enum class Key : std::uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count // not a key: the number of values above
};

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

} // namespace Engine
