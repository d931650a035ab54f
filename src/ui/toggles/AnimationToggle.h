#pragma once

#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// A toggle that moves to its look over time instead of jumping to it.
class AnimationToggle : public ZeltToggle {
public:
    static void Describe(Engine::Fields<AnimationToggle>& f);
};

} // namespace Zelt::UI::Toggles
