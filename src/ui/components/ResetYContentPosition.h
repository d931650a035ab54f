#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {

// Scrolls a scroll view's content back to its top when hidden.
class ResetYContentPosition : public Engine::Component {
public:
    // Anchored Y of the content = 0.
    void ResetPosition();

    // Designer-set fields: _scrollRect, _content.
    static void Describe(Engine::Fields<ResetYContentPosition>& f);

    void OnDisable() override;

private:
    Engine::WeakRef<Engine::ScrollView> _scrollRect;
    Engine::WeakRef<Engine::RectTransform> _content;
};

} // namespace Zelt::UI::Components
