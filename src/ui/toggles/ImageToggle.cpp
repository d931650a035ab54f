/*
 * Switches an image between two sprites, each given as a string.
 */
#include "ui/toggles/ImageToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Image.h"

namespace Zelt::UI::Toggles {

void ImageToggle::Describe(Engine::Fields<ImageToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_onSprite", &ImageToggle::_onSprite);
    f.Field("_offSprite", &ImageToggle::_offSprite);
}

void ImageToggle::Awake() {
    // Resolved first, since Change does nothing while _image is empty, including during the base
    // Awake.
    _image = GetNode().GetComponent<Engine::Image>();
    ZeltToggle::Awake();
}

void ImageToggle::Change(bool isOn) {
    Engine::Image* target = _image.Get();
    if (target == nullptr) {
        return;
    }
    target->SetSprite(isOn ? _onSprite : _offSprite);
}

} // namespace Zelt::UI::Toggles
