#pragma once

#include "engine/EngineForward.h"
#include "engine/serialization/Forward.h"
#include "visitors/common/VisitorAnimation.h"

namespace Game::Visitors::Common {

// A visitor whose controller walks only while the visitor does: Move sets the controller's
// "IsWalk", Stop clears it. The animations setting leaves it alone.
class FullVisitorAnimation : public VisitorAnimation {
public:
    // Designer-set fields: _animator.
    static void Describe(Engine::Fields<FullVisitorAnimation>& f);

    Engine::Animator* GetAnimator() const { return _animator; }

    void SetActive(bool isActive) override;
    void Move() override;
    void Stop() override;

private:
    // "IsWalk", hashed once for every visitor.
    static int IsWalkId();

    Engine::Animator* _animator = nullptr;
};

} // namespace Game::Visitors::Common
