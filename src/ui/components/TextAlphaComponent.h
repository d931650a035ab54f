/*
 * Lets the base class set and fade a text's alpha by overriding its hooks for reading, writing and
 * fade ownership.
 */
#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/components/AlphaComponent.h"

namespace Zelt::UI::Components {

// The alpha of a text's colour.
class TextAlphaComponent : public AlphaComponent {
public:
    // Designer-set fields: _textComponent.
    static void Describe(Engine::Fields<TextAlphaComponent>& f);

protected:
    float GetTargetAlpha() const override;
    void SetTargetAlpha(float alpha) override;
    const Engine::Object* Target() const override;

private:
    // Weak, so the text may be destroyed first; the overrides check for that.
    Engine::WeakRef<Engine::Text> _textComponent;
};

} // namespace Zelt::UI::Components
