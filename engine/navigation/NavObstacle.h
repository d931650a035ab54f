#pragma once

#include "engine/navigation/NavLevelBox.h"

namespace Engine {

// Something agents walk around (a wall, a shelf, a rack, a counter): its box is cut out of the
// floors below it, seen from above, and the agents keep their radius away from it.
class NavObstacle final : public NavLevelBox {
public:
    static void Describe(Fields<NavObstacle>& f);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
