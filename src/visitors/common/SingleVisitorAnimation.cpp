/*
 * Switches a visitor's animator as a whole to follow a shared setting. Start registers with the
 * handler and takes over its current state, later changes arrive through SetActive, and OnDestroy
 * ends the registration.
 */
#include "visitors/common/SingleVisitorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/VisitorsAnimatorHandler.h"

namespace Game::Visitors::Common {

void SingleVisitorAnimation::Describe(Engine::Fields<SingleVisitorAnimation>& f) {
    f.Field("_animator", &SingleVisitorAnimation::_animator);
}

void SingleVisitorAnimation::SetActive(bool isActive) {
    // Only a repeated switch-on returns early; a repeated switch-off resets the node again.
    if (_animator == nullptr || (isActive && _animator->IsEnabled())) {
        return;
    }
    _animator->SetEnabled(isActive);
    Engine::Node& node = _animator->GetNode();
    node.SetLocalPosition(Engine::Vector3::Zero());
    node.SetLocalRotation(Engine::Quaternion::Identity());
}

void SingleVisitorAnimation::Move() {}

void SingleVisitorAnimation::Stop() {}

void SingleVisitorAnimation::Start() {
    VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance();
    if (handler == nullptr) {
        return;
    }
    // The weak reference lets OnDestroy skip the removal when the handler was destroyed first.
    _handler = handler;
    handler->Add(*this);
    SetActive(handler->IsActive());
}

void SingleVisitorAnimation::OnDestroy() {
    // Visitors mostly go back to their pool; one that is destroyed must leave the list.
    if (VisitorsAnimatorHandler* handler = _handler.Get()) {
        handler->Remove(*this);
    }
    _handler.Reset();
}

} // namespace Game::Visitors::Common
