#pragma once

#include "engine/core/Event.h"

namespace Game::Monetisation {

// Whether full-screen advertising is still wanted for this player. It starts true; the purchase
// record turns it off for good once the player has removed ads or bought anything at all.
// ActiveChanged is raised only when the flag really changes.
class FullScreenAdState {
public:
    FullScreenAdState() = default;
    FullScreenAdState(const FullScreenAdState&) = delete;
    FullScreenAdState& operator=(const FullScreenAdState&) = delete;

    Engine::EventSource<bool>& ActiveChanged() { return _activeChanged; }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive);

private:
    bool _isActive = true;
    Engine::Event<bool> _activeChanged;
};

} // namespace Game::Monetisation
