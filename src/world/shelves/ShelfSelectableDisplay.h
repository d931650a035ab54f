#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {
class AlphaComponent;
}

namespace Game::GameWorld {

// The marking on the floor in front of a shelf that shows where to stand. It fades out when the
// player is far away, so that only the shelves nearby stand out.
class ShelfSelectableDisplay : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;

    // Designer-set fields: _alphaComponents.
    static void Describe(Engine::Fields<ShelfSelectableDisplay>& f);

    bool IsShow() const { return _isShow; }
    // Fade in or out; nothing happens when it already shows (or hides).
    void Show();
    void Hide();
    // Shown or hidden at once.
    void SetActive(bool isActive);

    void Awake() override;

private:
    void SetAll(float alpha, float duration);

    std::vector<Engine::WeakRef<Zelt::UI::Components::AlphaComponent>> _alphaComponents;
    bool _isShow = true;
};

} // namespace Game::GameWorld
