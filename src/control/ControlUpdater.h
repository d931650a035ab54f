#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelt::Control {

class IWindowActivity;

// The heartbeat of movement input: every frame it raises exactly one of its events, LockUpdated
// while the control must stand still (locked, a window shown, or input switched off), Updated
// otherwise. When it is created it switches ZeltInput on.
class ControlUpdater : public Engine::Component {
public:
    Engine::EventSource<>& Updated() { return _updated; }
    Engine::EventSource<>& LockUpdated() { return _lockUpdated; }

    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }

    // Whose IsActive tells that a window is shown, in place of the scene's window activity
    // (looked up every frame, so it never dangles); nullptr goes back to that. A given one must
    // outlive this updater or be replaced before it goes.
    void SetWindowActivity(const IWindowActivity* windowActivity) { _windowActivity = windowActivity; }

    // How updaters without a window activity of their own find the scene's one. The windows sit
    // above the control, so the game's composition hands their lookup in (RegisterGameComponents);
    // without a lookup no window counts as shown. A plain function: it holds nothing that could go.
    using WindowActivityLookup = const IWindowActivity* (*)();
    static void SetSceneWindowActivity(WindowActivityLookup lookup) { _sceneWindowActivity = lookup; }

    void Awake() override;
    void Update() override;

private:
    static inline WindowActivityLookup _sceneWindowActivity = nullptr;

    const IWindowActivity* _windowActivity = nullptr;
    Engine::Event<> _updated;
    Engine::Event<> _lockUpdated;
    bool _isLocked = false;
};

} // namespace Zelt::Control
