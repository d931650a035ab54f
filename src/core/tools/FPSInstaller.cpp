#include "core/tools/FPSInstaller.h"

#include "engine/scene/Time.h"

namespace Zelt::Tools {

void FPSInstaller::Awake() { Engine::Time::SetTargetFrameRate(_countFPS); }

} // namespace Zelt::Tools
