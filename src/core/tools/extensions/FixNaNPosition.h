#pragma once

#include "engine/scene/Component.h"

namespace Zelt::Tools::Extensions {

// Repairs interface layouts whose authored positions came out as not-a-number, which would
// make a rectangle, and everything placed inside it, vanish.
class FixNaNPosition : public Engine::Component {
public:
    // Every layout rectangle of the loaded scenes, inactive ones included: an anchored
    // position x or y that is not a number becomes 0, each separately.
    void Initialize();
};

} // namespace Zelt::Tools::Extensions
