#pragma once

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

// Controls a whole subtree at once: its alpha multiplies the colours of every graphic below
// (nested groups multiply), Interactable false makes every control below non-interactable,
// and BlocksRaycasts false hides the subtree from hit tests (a faded-out window lets taps
// through). A disabled group has no effect.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& f);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
