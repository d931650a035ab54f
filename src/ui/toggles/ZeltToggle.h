#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Switches {
class State;
}

namespace Zelt::UI::Toggles {

// The look of a state: each kind of toggle shows one of two configured looks (an alpha, a
// sprite, a position...) for the state's value, or for its opposite when reversed. Several
// toggles may follow one state.
//
// The look follows the state while the toggle is enabled. Enabling applies the look only when
// it differs from the one applied last; the first frame applies it in any case, so the
// designer's start values never show.
class ZeltToggle : public Engine::Component {
public:
    ZeltToggle() = default;
    ~ZeltToggle() override;
    ZeltToggle(const ZeltToggle&) = delete;
    ZeltToggle& operator=(const ZeltToggle&) = delete;

    // Designer-set fields: _state (the State on the toggle's own node when not set), _isReverse.
    static void Describe(Engine::Fields<ZeltToggle>& f);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The look last applied.
    bool IsOn() const { return _isOn; }

protected:
    // Applies the look for isOn (already reversed when the toggle is).
    virtual void Change(bool isOn) = 0;

    bool _isOn = false;

private:
    void StateOnChanged(bool isOn);
    void StopFollowing();
    bool Look(bool stateIsOn) const { return stateIsOn != _isReverse; }

    Engine::WeakRef<Switches::State> _state;
    bool _isReverse = false;
    Engine::WeakRef<Switches::State> _followed;
};

} // namespace Zelt::UI::Toggles
