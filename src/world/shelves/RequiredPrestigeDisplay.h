#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Common::Conditions {
class TargetIntValueCondition;
}
namespace Zelt::Localization {
class Localized;
}

namespace Game::GameWorld {

// Shows how far the store's prestige is from what a shelf asks, as "3/6", while enabled. The
// condition must outlive the display, or be let go with Destroy first.
class RequiredPrestigeDisplay : public Engine::Component {
public:
    // Designer-set fields: _prestigeDisplay.
    static void Describe(Engine::Fields<RequiredPrestigeDisplay>& f);

    void Init(Zelt::Common::Conditions::TargetIntValueCondition& condition);
    void Destroy();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Unfollow();
    void Show();
    void PrestigeConditionOnProgressChanged(int target, int value);

    Engine::WeakRef<Zelt::Localization::Localized> _prestigeDisplay;
    Zelt::Common::Conditions::TargetIntValueCondition* _prestigeCondition = nullptr;
    Zelt::Common::Conditions::TargetIntValueCondition* _followed = nullptr;
};

} // namespace Game::GameWorld
