#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Tools {

// Turns each child of its node to a random angle about the vertical axis, so that rows of
// identical decorations do not look copied.
class RandomRotation : public Engine::Component {
public:
    // Must be positive.
    void SetStep(int step) { _step = step; }

    // Designer-set fields: _step.
    static void Describe(Engine::Fields<RandomRotation>& f);

    // Sets each child's local rotation to (0, angle, 0), angle = uniform in [0, 360 / step],
    // times step.
    void Initialize();

private:
    int _step = 1;
};

} // namespace Zelt::Tools
