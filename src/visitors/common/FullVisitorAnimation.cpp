#include "visitors/common/FullVisitorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/serialization/Fields.h"

namespace Game::Visitors::Common {

void FullVisitorAnimation::Describe(Engine::Fields<FullVisitorAnimation>& f) {
    f.Field("_animator", &FullVisitorAnimation::_animator);
}

int FullVisitorAnimation::IsWalkId() {
    static const int id = Engine::Animator::StringToHash(Engine::Animator::IsWalk);
    return id;
}

void FullVisitorAnimation::SetActive(bool) {}

void FullVisitorAnimation::Move() {
    if (_animator != nullptr) {
        _animator->SetBool(IsWalkId(), true);
    }
}

void FullVisitorAnimation::Stop() {
    if (_animator != nullptr) {
        _animator->SetBool(IsWalkId(), false);
    }
}

} // namespace Game::Visitors::Common
