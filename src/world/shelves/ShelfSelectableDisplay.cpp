/*
 * Drives the alpha of a group of components as one, with a flag for the state last asked for. Show
 * and Hide fade and do nothing when the flag already agrees, whereas SetActive writes the alpha
 * regardless of it.
 */
#include "world/shelves/ShelfSelectableDisplay.h"

#include "engine/serialization/Fields.h"
#include "ui/components/AlphaComponent.h"

namespace Game::GameWorld {

void ShelfSelectableDisplay::Describe(Engine::Fields<ShelfSelectableDisplay>& f) {
    f.Field("_alphaComponents", &ShelfSelectableDisplay::_alphaComponents);
}

void ShelfSelectableDisplay::Awake() {
    for (const auto& component : _alphaComponents) {
        if (auto* alpha = component.Get()) {
            alpha->Init();
        }
    }
}

void ShelfSelectableDisplay::Show() {
    // The flag starts true, so a first Show changes nothing while a first Hide fades. Repeated
    // calls do not restart a fade.
    if (_isShow) {
        return;
    }
    _isShow = true;
    SetAll(1.0f, FadeDuration);
}

void ShelfSelectableDisplay::Hide() {
    if (!_isShow) {
        return;
    }
    _isShow = false;
    SetAll(0.0f, FadeDuration);
}

void ShelfSelectableDisplay::SetActive(bool isActive) {
    // Setting the flag here lets the next Show or Hide compare with the state set at once.
    _isShow = isActive;
    SetAll(isActive ? 1.0f : 0.0f, 0.0f);
}

void ShelfSelectableDisplay::SetAll(float alpha, float duration) {
    for (const auto& component : _alphaComponents) {
        if (auto* target = component.Get()) {
            // A duration of 0, as SetActive passes, takes the direct path instead of a fade.
            if (duration > 0.0f) {
                target->Fade(alpha, duration);
            } else {
                target->SetAlpha(alpha);
            }
        }
    }
}

} // namespace Game::GameWorld
