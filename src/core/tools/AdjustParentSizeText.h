#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Tools {

// Keeps a background as wide as its text plus a margin, every frame, so that a label that
// changes (a price, a translation) never spills out of its plate. The height stays.
class AdjustParentSizeText : public Engine::Component {
public:
    // Designer data, set before the node comes alive.
    void Set(Engine::RectTransform* background, Engine::Text* textDisplay, float baseWidth);

    // Designer-set fields: _background, _textDisplay, _baseWidth.
    static void Describe(Engine::Fields<AdjustParentSizeText>& f);

    void Update() override;

private:
    Engine::WeakRef<Engine::RectTransform> _background;
    Engine::WeakRef<Engine::Text> _textDisplay;
    // Added to the text's preferred width, in canvas units.
    float _baseWidth = 0.0f;
};

} // namespace Zelt::Tools
