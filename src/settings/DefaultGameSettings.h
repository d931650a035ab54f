#pragma once

#include "engine/scene/Component.h"

namespace Zelt::Settings {

// Loads the settings with their defaults when it is created, for scenes that run without a
// saved game (the game's own load fills them otherwise). Settings that are already loaded are
// left alone, so that it cannot overwrite the player's saved choices.
class DefaultGameSettings : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Zelt::Settings
