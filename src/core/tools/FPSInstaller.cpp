/*
 * Passes the configured frame rate to the engine once, in Awake; changing _countFPS later does not
 * reach the engine.
 */
#include "core/tools/FPSInstaller.h"

#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Tools {

void FPSInstaller::Describe(Engine::Fields<FPSInstaller>& f) { f.Field("_countFPS", &FPSInstaller::_countFPS); }

void FPSInstaller::Awake() { Engine::Time::SetTargetFrameRate(_countFPS); }

} // namespace Zelt::Tools
