#pragma once

#include "engine/scene/Component.h"

namespace Zelt::Tools {

// Fits its node's layout rectangle to the part of the screen that no notch, rounded corner or
// system bar covers, when it is created: the anchors become the safe area's edges as fractions
// of the screen. When the right inset is the smaller one (a notch on the left), the right side
// is inset by the left inset too, so the interface stays centred; a larger right inset is kept
// as it is. The rectangle's offsets are left as the designer set them (normally zero, so that
// the rectangle is the safe area).
class SafeAreaResolution : public Engine::Component {
public:
    void Awake() override;
    // Fits the rectangle to the screen as it is now.
    void Apply();
};

} // namespace Zelt::Tools
