/*
 * Lets a caller start an animation without knowing its concrete type.
 */
#pragma once

namespace Zelt::UI::Animations {

class IStartAnimation {
public:
    virtual ~IStartAnimation() = default;
    virtual void StartAnimation() = 0;
};

} // namespace Zelt::UI::Animations
