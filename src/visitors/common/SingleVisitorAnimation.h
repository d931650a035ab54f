#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/common/VisitorAnimation.h"

namespace Game::Visitors::Common {

class VisitorsAnimatorHandler;

// A visitor whose controller plays one motion all the time (a walk loop): walking and stopping
// change nothing, and the animations setting switches the whole controller on and off. At its
// first frame it registers with the VisitorsAnimatorHandler and takes the handler's setting.
class SingleVisitorAnimation : public VisitorAnimation {
public:
    SingleVisitorAnimation() = default;
    SingleVisitorAnimation(const SingleVisitorAnimation&) = delete;
    SingleVisitorAnimation& operator=(const SingleVisitorAnimation&) = delete;

    // Designer-set fields: _animator.
    static void Describe(Engine::Fields<SingleVisitorAnimation>& f);

    Engine::Animator* GetAnimator() const { return _animator; }
    bool IsRegistered() const { return static_cast<bool>(_handler); }

    // Switching on a controller that is on does nothing. Otherwise the controller is switched
    // and its node goes back to a local zero position and identity rotation, so a pose frozen
    // by a switch-off never shows.
    void SetActive(bool isActive) override;
    void Move() override;
    void Stop() override;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Animator* _animator = nullptr;
    Engine::WeakRef<VisitorsAnimatorHandler> _handler;
};

} // namespace Game::Visitors::Common
