#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

// The scene's say on which layers reach which (PhysicsLayers): when it wakes, every layer
// reaches every layer again except the pairs listed in _separatedLayers, written in files as
// [[8, 0], [8, 8]]. A scene holds at most one; the matrix stays as it left it until another
// one wakes or code changes it. Pairs that are not two whole numbers from 0 to 31 are logged
// as errors and skipped.
class PhysicsLayerSettings : public Component {
public:
    const std::vector<Vector2>& SeparatedLayers() const { return _separatedLayers; }

    void Awake() override;

    static void Describe(Fields<PhysicsLayerSettings>& f);

private:
    std::vector<Vector2> _separatedLayers;
};

} // namespace Engine
