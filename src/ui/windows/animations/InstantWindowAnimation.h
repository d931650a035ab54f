#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/windows/IWindowAnimation.h"

namespace Zelt::UI::Windows::Animations {

// Shows and hides the window's node at once.
class InstantWindowAnimation : public Engine::Component, public IWindowAnimation {
public:
    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
    void InstanceClose(std::function<void()> callback) override;
};

} // namespace Zelt::UI::Windows::Animations
