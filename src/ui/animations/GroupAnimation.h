#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// Starts and stops several animations as one, in list order. Destroyed members are skipped.
class GroupAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    // Designer-set fields: _collection.
    static void Describe(Engine::Fields<GroupAnimation>& f);

private:
    std::vector<Engine::WeakRef<AnimationBehaviour>> _collection;
};

} // namespace Zelt::UI::Animations
