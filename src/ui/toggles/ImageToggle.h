#pragma once

#include <string>

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the sprite of an image.
class ImageToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _onSprite, _offSprite. The image is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<ImageToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    std::string _onSprite;
    std::string _offSprite;
    Engine::WeakRef<Engine::Image> _image;
};

} // namespace Zelt::UI::Toggles
