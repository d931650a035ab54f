#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Engine {
class Button;
}

namespace Zelt::Common::Values {
class BoolValue;
}

namespace Zelt::UI::Switches {
class Switch;
}

namespace Zelt::Settings {

class GameSettings;

// The character animations row of the settings window: its button turns the visitors'
// animations on or off (a choice of the player's, so the setting is no longer automatic),
// and its switch shows the setting while the display is enabled.
class AnimationsSettingsDisplay : public Engine::Component {
public:
    AnimationsSettingsDisplay() = default;
    ~AnimationsSettingsDisplay() override;
    AnimationsSettingsDisplay(const AnimationsSettingsDisplay&) = delete;
    AnimationsSettingsDisplay& operator=(const AnimationsSettingsDisplay&) = delete;

    // Designer-set fields: _switch, _changeButton.
    static void Describe(Engine::Fields<AnimationsSettingsDisplay>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();
    void ChangeButtonOnClicked();
    void ValueOnValueChanged(bool value);

    Engine::WeakRef<UI::Switches::Switch> _switch;
    Engine::WeakRef<Engine::Button> _changeButton;
    // The settings' Animations; _settings tells whether it is still alive.
    Common::Values::BoolValue* _value = nullptr;
    Engine::WeakRef<GameSettings> _settings;
    Engine::WeakRef<Engine::Button> _subscribedButton;
    bool _isFollowingValue = false;
};

} // namespace Zelt::Settings
