#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"

namespace Zelt::UI::Components {

// Sets the alpha of something relative to the alpha it had when Init was called: SetAlpha(0.5)
// on a sprite authored at 0.8 gives 0.4. Subclasses say what carries the alpha.
class AlphaComponent : public Engine::Component {
public:
    // Takes the current alpha as the base.
    void Init();
    float BaseAlphaValue() const { return _baseAlphaValue; }

    // Alpha = base × value, at once (a running fade is stopped first).
    void SetAlpha(float value);
    // Stops running fades and fades to base × value over `duration` seconds of game time.
    void Fade(float value, float duration);

    // Designer-set fields: none here.
    static void Describe(Engine::Fields<AlphaComponent>& f);

    void OnDestroy() override;

protected:
    AlphaComponent() = default;

    // The alpha of the target, or 0 without one.
    virtual float GetTargetAlpha() const = 0;
    virtual void SetTargetAlpha(float alpha) = 0;
    // What the fades belong to, so that they stop with it; nullptr without a target.
    virtual const Engine::Object* Target() const = 0;

private:
    void StopFade();

    float _baseAlphaValue = 1.0f;
    Engine::Tween _fade;
};

} // namespace Zelt::UI::Components
