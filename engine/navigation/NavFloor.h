#pragma once

#include "engine/navigation/NavLevelBox.h"

namespace Engine {

// A walkable area of the level: the top face of its box. Floors that meet at the same height join.
// The navigation mesh is built from every enabled floor and obstacle of the loaded scenes.
class NavFloor final : public NavLevelBox {
public:
    static void Describe(Fields<NavFloor>& f);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
