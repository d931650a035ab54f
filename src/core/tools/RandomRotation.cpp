/*
 * Gives the direct children of the node new rotations about y when Initialize is called; deeper
 * descendants just turn along with their parents.
 */
#include "core/tools/RandomRotation.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Tools {

void RandomRotation::Describe(Engine::Fields<RandomRotation>& f) { f.Field("_step", &RandomRotation::_step); }

void RandomRotation::Initialize() {
    const auto step = static_cast<float>(_step);
    Engine::Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        // With a step of 90 the draw lies between 0 and 4 and the angle between 0 and 360 degrees.
        const float angle = Engine::Random::Shared().Range(0.0f, 360.0f / step) * step;
        node.Child(i).SetLocalRotation(Engine::Quaternion::Euler(0.0f, angle, 0.0f));
    }
}

} // namespace Zelt::Tools
