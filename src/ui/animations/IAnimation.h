#pragma once

#include "ui/animations/IStartAnimation.h"
#include "ui/animations/IStopAnimation.h"

namespace Zelt::UI::Animations {

// A decorative animation that windows and heads-up elements start and stop.
class IAnimation : public IStartAnimation, public IStopAnimation {};

} // namespace Zelt::UI::Animations
