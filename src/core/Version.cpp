/*
 * Returns the version as a string literal, which callers must not free.
 */
#include "core/Version.h"

namespace Game::Core {

const char* Version() { return "0.1.0"; }

} // namespace Game::Core
