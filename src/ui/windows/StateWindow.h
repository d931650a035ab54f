#pragma once

namespace Zelt::UI::Windows {

// Where a window is in its life: Close -> Opening -> Open -> Closing -> Close.
enum class StateWindow : int {
    Opening = 0,
    Open = 1,
    Closing = 2,
    Close = 3,
};

} // namespace Zelt::UI::Windows
