/*
 * Moves the node one step per frame: the step is scaled by speed and frame time, pulled back to
 * the limiting circle if it overshoots, and only then written to the node.
 */
#include "uidemo/DemoWalker.h"

#include "control/InputControl.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace UiDemo {

void DemoWalker::Describe(Engine::Fields<DemoWalker>& f) {
    f.Field("_input", &DemoWalker::_input).Field("_speed", &DemoWalker::_speed).Field("_radius", &DemoWalker::_radius);
}

void DemoWalker::Update() {
    const Zelt::Control::InputControl* input = _input.Get();
    if (input == nullptr || !input->IsActive()) {
        return;
    }
    const Engine::Vector3 direction = input->Magnitude();
    Engine::Node& node = GetNode();
    Engine::Vector3 position = node.Position() + direction * (_speed * Engine::Time::DeltaTime());
    if (_radius > 0.0f) {
        // Only the ground plane is limited; the height stays where the scene put it.
        const Engine::Vector3 flat(position.x, 0.0f, position.z);
        const float distance = flat.Magnitude();
        if (distance > _radius) {
            // Scaling both axes alike keeps the bearing from the origin. With a radius of 10, a
            // step to x 12, z 16 is 20 away, so it becomes x 6, z 8.
            const Engine::Vector3 kept = flat * (_radius / distance);
            position = Engine::Vector3(kept.x, position.y, kept.z);
        }
    }
    node.SetPosition(position);
    // Without a ground direction there is nothing to face, so the last heading stays.
    if (direction.x != 0.0f || direction.z != 0.0f) {
        node.SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3(direction.x, 0.0f, direction.z)));
    }
}

} // namespace UiDemo
