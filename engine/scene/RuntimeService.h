#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// The engine services one Runtime owns, at most one of each. The order here is the order in
// which they are stepped at every point of the frame and the reverse of the order in which
// they are destroyed (see Runtime).
enum class ServiceSlot : std::uint8_t {
    Input,
    Navigation,
    Audio,
    Tweens,
    Physics,
};
inline constexpr std::size_t ServiceSlotCount = 5;

// An engine service owned and stepped by a Runtime. Each point is called before the frame hook
// of the same name, so a hook subscriber always sees the services' work of that point.
class RuntimeService {
public:
    RuntimeService() = default;
    virtual ~RuntimeService() = default;
    RuntimeService(const RuntimeService&) = delete;
    RuntimeService& operator=(const RuntimeService&) = delete;

    virtual void OnFrameStarted() {}
    virtual void OnAfterPhysicsStep() {}
    virtual void OnBeforeUpdate() {}
    virtual void OnAfterLateUpdate() {}
};

} // namespace Engine
