#pragma once

#include "engine/scene/Component.h"

namespace Zelt::UI::Windows {

// Marks a button as one that closes its window, so tools and tutorials can find it.
class CloseWindowButton : public Engine::Component {};

} // namespace Zelt::UI::Windows
