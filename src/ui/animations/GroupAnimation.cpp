/*
 * Forwards each start and stop to the members of _collection, without waiting for one to finish
 * before the next. The list must not lead back to this group, or the calls would recurse without
 * end.
 */
#include "ui/animations/GroupAnimation.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Animations {

void GroupAnimation::Describe(Engine::Fields<GroupAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_collection", &GroupAnimation::_collection);
}

void GroupAnimation::StartAnimation() {
    for (const auto& animation : _collection) {
        if (AnimationBehaviour* member = animation.Get()) {
            member->StartAnimation();
        }
    }
}

void GroupAnimation::StopAnimation() {
    for (const auto& animation : _collection) {
        if (AnimationBehaviour* member = animation.Get()) {
            member->StopAnimation();
        }
    }
}

} // namespace Zelt::UI::Animations
