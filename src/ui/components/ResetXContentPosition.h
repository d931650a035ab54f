#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {

// Places a horizontal list when shown, one frame later (once its content has been laid out):
// at 0 when the whole content fits the view, otherwise with its middle in the view's middle,
// X = (content width - view width) × 0.5.
class ResetXContentPosition : public Engine::Component {
public:
    // Designer-set fields: _scrollRect, _content.
    static void Describe(Engine::Fields<ResetXContentPosition>& f);

    void OnEnable() override;

private:
    Engine::Routine ResetNextFrame();
    void ResetPosition();

    Engine::WeakRef<Engine::ScrollView> _scrollRect;
    Engine::WeakRef<Engine::RectTransform> _content;
};

} // namespace Zelt::UI::Components
