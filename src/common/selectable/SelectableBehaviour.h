#pragma once

#include "common/selectable/ISelectable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelt::Common::Selectable {

// The scene-component form of a tappable object. Whatever detects the tap calls Select().
class SelectableBehaviour : public Engine::Component, public ISelectable {
public:
    Engine::EventSource<>& Selected() override { return _selected; }
    void Select() override;

private:
    Engine::Event<> _selected;
};

} // namespace Zelt::Common::Selectable
