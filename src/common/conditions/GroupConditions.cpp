/*
 * Combines conditions with a logical AND and caches the answer. Add only registers a member, so a
 * chain of Add calls is normally closed with Check, which evaluates the whole set.
 */
#include "common/conditions/GroupConditions.h"

#include <algorithm>

namespace Zelt::Common::Conditions {

GroupConditions::~GroupConditions() {
    for (ICondition* condition : _conditions) {
        condition->CorrectChanged().Remove<&GroupConditions::ConditionOnCorrectChanged>(this);
    }
}

void GroupConditions::SetActive(bool) {}

GroupConditions& GroupConditions::Add(ICondition& condition) {
    condition.CorrectChanged().Add<&GroupConditions::ConditionOnCorrectChanged>(this);
    _conditions.push_back(&condition);
    return *this;
}

GroupConditions& GroupConditions::Check() {
    Evaluate();
    return *this;
}

void GroupConditions::Evaluate() {
    const bool isCorrect =
        std::none_of(_conditions.begin(), _conditions.end(), [](const ICondition* c) { return !c->IsCorrect(); });
    if (isCorrect == _isCorrect) {
        return;
    }
    // Stored before raising, so a listener that calls IsCorrect sees the new answer.
    _isCorrect = isCorrect;
    _correctChanged.Raise(_isCorrect);
}

// A member's new flag is not enough on its own: the others decide too.
void GroupConditions::ConditionOnCorrectChanged(bool) { Evaluate(); }

} // namespace Zelt::Common::Conditions
