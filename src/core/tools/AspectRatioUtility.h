#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Tools {

// Shrinks a node evenly on screens narrower than 4 : 5 (width : height), so that what it holds
// keeps fitting across on tall phones; at 4 : 5 and wider it keeps its authored size. Applied
// every frame, so it follows a resized window.
class AspectRatioUtility : public Engine::Component {
public:
    // Width over height at and above which nothing shrinks.
    static constexpr float BaseAspect = 0.8f;

    // min(1, (width / height) / BaseAspect).
    static float ScaleFor(float width, float height);

    // Designer data, set before the node comes alive.
    void SetField(Engine::Node* field) { _field = field; }

    // Designer-set fields: _field.
    static void Describe(Engine::Fields<AspectRatioUtility>& f);

    void Update() override;

private:
    Engine::WeakRef<Engine::Node> _field;
};

} // namespace Zelt::Tools
