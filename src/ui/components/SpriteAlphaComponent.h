#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/components/AlphaComponent.h"

namespace Zelt::UI::Components {

// The alpha of a world sprite's colour.
class SpriteAlphaComponent : public AlphaComponent {
public:
    // Designer-set fields: _spriteRenderer.
    static void Describe(Engine::Fields<SpriteAlphaComponent>& f);

protected:
    float GetTargetAlpha() const override;
    void SetTargetAlpha(float alpha) override;
    const Engine::Object* Target() const override;

private:
    Engine::WeakRef<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Zelt::UI::Components
