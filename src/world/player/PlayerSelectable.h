#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Game::Selectable {

// A base for objects that are selected while the player interacts with them; a subclass
// decides when. SelectionChanged is raised only on a change.
class PlayerSelectable : public Engine::Component {
public:
    Engine::EventSource<bool>& SelectionChanged() { return _selectionChanged; }
    bool IsSelected() const { return _isSelected; }

protected:
    void SetIsSelected(bool selected);

private:
    Engine::Event<bool> _selectionChanged;
    bool _isSelected = false;
};

} // namespace Game::Selectable
