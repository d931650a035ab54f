#include "ui/windows/animations/InstantWindowAnimation.h"

#include "engine/scene/Node.h"

namespace Zelt::UI::Windows::Animations {

void InstantWindowAnimation::Open(std::function<void()> callback) {
    GetNode().SetActive(true);
    callback();
}

void InstantWindowAnimation::Close(std::function<void()> callback) {
    GetNode().SetActive(false);
    callback();
}

void InstantWindowAnimation::InstanceClose(std::function<void()> callback) { Close(std::move(callback)); }

} // namespace Zelt::UI::Windows::Animations
