#include "state/TotalPlayTime.h"

#include "engine/scene/Time.h"

namespace Game::Core {

std::int64_t TotalPlayTime::GetTime() {
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    const float elapsed = now - _lastUpdateTime;
    _lastUpdateTime = now;
    // Truncated towards zero; the fraction is lost.
    Time += static_cast<std::int64_t>(elapsed);
    return Time;
}

} // namespace Game::Core
