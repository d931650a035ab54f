#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelt {

// Whether the game has the focus of its host, for platforms where the hosting page reports
// it: the host calls SetFocus on this scene component. The game itself never calls it, so
// on other platforms IsActive stays true.
class GameFocus : public Engine::Component {
public:
    static bool IsActive() { return _isActive; }
    // Raised with the new value, only when IsActive changes.
    static Engine::EventSource<bool>& Changed() { return _changed; }

    // 1 means focused; any other value means not focused.
    void SetFocus(int isActive);

private:
    static void SetIsActive(bool value);

    static inline bool _isActive = true;
    static inline Engine::Event<bool> _changed;
};

} // namespace Zelt
