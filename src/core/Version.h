#pragma once

namespace Game::Core {

// The game's version as the player sees it.
const char* Version();

} // namespace Game::Core
