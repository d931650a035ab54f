/*
 * Hands a visitor on as soon as it stands inside a rectangle in x and z, rather than only at the
 * target point. A visitor already inside when added gets no appointment; the others walk under the
 * base class's appointments and are picked out by the ticker handler. Awake subscribes to the
 * ticker and OnDestroy unsubscribes through a weak reference, so a ticker destroyed first is
 * skipped.
 */
#include "visitors/interactable/gathering/SquareGatheringPlace.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"

namespace Game::Interactable::Gathering {

void SquareGatheringPlace::Describe(Engine::Fields<SquareGatheringPlace>& f) {
    f.Include<LimitedGatheringPlace>();
    f.Field("_topLeftPoint", &SquareGatheringPlace::_topLeftPoint);
    f.Field("_bottomRightPoint", &SquareGatheringPlace::_bottomRightPoint);
    f.Field("_timerTicker", &SquareGatheringPlace::_timerTicker);
}

void SquareGatheringPlace::Awake() {
    LimitedGatheringPlace::Awake();
    if (_topLeftPoint == nullptr || _bottomRightPoint == nullptr) {
        Engine::Log::Error("The square gathering place '" + GetNode().Name() + "' lacks " +
                           (_topLeftPoint == nullptr ? "_topLeftPoint" : "_bottomRightPoint") +
                           ": it has no area and only hands on visitors that reach its target point.");
    }
    // Kept apart from _timerTicker, since the ticker found may be the scene's and OnDestroy must
    // remove the handler from the one it was added to.
    _subscribedTicker = FindTicker(_timerTicker);
    if (Zelt::Time::Timer::TimerTicker* ticker = _subscribedTicker.Get()) {
        ticker->Tick().Add<&SquareGatheringPlace::TimerTickerOnTick>(this);
    }
}

void SquareGatheringPlace::OnDestroy() {
    if (Zelt::Time::Timer::TimerTicker* ticker = _subscribedTicker.Get()) {
        ticker->Tick().Remove<&SquareGatheringPlace::TimerTickerOnTick>(this);
    }
    _subscribedTicker.Reset();
}

bool SquareGatheringPlace::TryAddVisitor(Visitor& visitor) {
    if (Contains(visitor.GetNode().Position())) {
        // Raised from here because no appointment exists whose completion would do it.
        _visitorLeft.Raise(visitor);
        _visitorCountValueChanged.Raise();
        return true;
    }
    return LimitedGatheringPlace::TryAddVisitor(visitor);
}

bool SquareGatheringPlace::Contains(Engine::Vector3 position) const {
    if (_topLeftPoint == nullptr || _bottomRightPoint == nullptr) {
        return false;
    }
    // The corners are taken in either order, so a rectangle laid out mirrored still works.
    const Engine::Vector3 a = _topLeftPoint->Position();
    const Engine::Vector3 b = _bottomRightPoint->Position();
    // Corners with x 4 and 1 give the range 1 to 4, so x = 4 is inside and x = 4.5 is not.
    return position.x >= std::min(a.x, b.x) && position.x <= std::max(a.x, b.x) && position.z >= std::min(a.z, b.z) &&
           position.z <= std::max(a.z, b.z);
}

} // namespace Game::Interactable::Gathering
