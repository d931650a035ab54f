/*
 * Replaces the game-wide layer matrix with the scene's own when the component wakes. It starts
 * from the full matrix, so nothing separated by an earlier scene stays, then separates each valid
 * pair.
 */
#include "engine/physics/PhysicsLayerSettings.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Engine {

namespace {

// True for whole numbers from 0 to 31: 8 passes, 8.5 and 32 do not, and NaN fails the comparisons.
// This makes the casts to int in Awake exact.
bool IsLayer(float value) {
    return value >= 0.0f && value < static_cast<float>(PhysicsLayers::Count) && std::floor(value) == value;
}

} // namespace

void PhysicsLayerSettings::Awake() {
    PhysicsLayers::Reset();
    for (std::size_t i = 0; i < _separatedLayers.size(); ++i) {
        const Vector2 pair = _separatedLayers[i];
        if (!IsLayer(pair.x) || !IsLayer(pair.y)) {
            char values[64];
            std::snprintf(values, sizeof values, "[%g, %g]", static_cast<double>(pair.x), static_cast<double>(pair.y));
            Log::Error("PhysicsLayerSettings on \"" + GetNode().Name() + "\": _separatedLayers[" + std::to_string(i) +
                       "] is " + values + ", not two layers from 0 to 31; it is skipped.");
            continue;
        }
        PhysicsLayers::SetReach(static_cast<int>(pair.x), static_cast<int>(pair.y), false);
    }
}

void PhysicsLayerSettings::Describe(Fields<PhysicsLayerSettings>& f) {
    f.Field("_separatedLayers", &PhysicsLayerSettings::_separatedLayers);
}

} // namespace Engine
