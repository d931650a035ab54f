#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Selectable {
class TapOnFieldAction;
}

namespace Zelt::Sound {

class TapOnButton;

// Platforms let a game make sound only after the player has touched it, so the music waits for
// the first tap: on the playing field or on any button, whichever comes first. Then it stops
// waiting for both and, when the settings have music on and it is not playing yet, asks the
// music to play from the next frame. A tap before the settings are loaded keeps it waiting,
// since whether music is on is not known yet.
class MusicLauncher : public Engine::Component {
public:
    // Designer-set fields: _tapOnFieldAction, _tapOnButton (either may be left empty).
    static void Describe(Engine::Fields<MusicLauncher>& f);

    ~MusicLauncher() override;

    bool IsWaiting() const { return _isWaiting; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void TapOnFieldActionOnBegan(Engine::Vector2 position);
    void TapOnButtonOnClicked();
    void Launch();
    void StopWaiting();

    Engine::WeakRef<Selectable::TapOnFieldAction> _tapOnFieldAction;
    Engine::WeakRef<TapOnButton> _tapOnButton;
    // What it subscribed to, so that it unsubscribes from the same objects.
    Engine::WeakRef<Selectable::TapOnFieldAction> _subscribedField;
    Engine::WeakRef<TapOnButton> _subscribedButton;
    bool _isWaiting = false;
};

} // namespace Zelt::Sound
