#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Animations {
class IAnimation;
}

namespace Zelt::UI::Windows {

class Window;

// Runs the decorative animations on its node (a glow, a spinning ray) while its window is open:
// each starts when the window starts opening and stops when it starts closing. They are started
// once at creation too, since the window may be open already.
class WindowGroupAnimations : public Engine::Component {
public:
    WindowGroupAnimations() = default;
    ~WindowGroupAnimations() override;
    WindowGroupAnimations(const WindowGroupAnimations&) = delete;
    WindowGroupAnimations& operator=(const WindowGroupAnimations&) = delete;

    // Designer-set fields: _window.
    static void Describe(Engine::Fields<WindowGroupAnimations>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        Engine::WeakRef<Engine::Component> Component;
        Animations::IAnimation* Animation = nullptr;
    };

    void WindowOnOpening(Window& window);
    void WindowOnClosing(Window& window);
    void StartAll();
    void StopFollowing();

    Engine::WeakRef<Window> _window;
    std::vector<Entry> _animations;
    Engine::WeakRef<Window> _followed;
};

} // namespace Zelt::UI::Windows
