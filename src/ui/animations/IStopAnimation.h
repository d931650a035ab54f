/*
 * Lets a caller stop an animation without knowing its concrete type.
 */
#pragma once

namespace Zelt::UI::Animations {

class IStopAnimation {
public:
    virtual ~IStopAnimation() = default;
    virtual void StopAnimation() = 0;
};

} // namespace Zelt::UI::Animations
