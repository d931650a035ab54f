#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {

// Scrolls a list back to its top when it is hidden, so that it opens at the top next time.
class ResetContentPosition : public Engine::Component {
public:
    // Anchored Y of the content = 0.
    void ResetPosition();

    // Designer-set fields: _content.
    static void Describe(Engine::Fields<ResetContentPosition>& f);

    void OnDisable() override;

private:
    Engine::WeakRef<Engine::RectTransform> _content;
};

} // namespace Zelt::UI::Components
