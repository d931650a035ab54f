/*
 * Sends visitors leaving the in-way along a precomputed path onto a randomly picked out-way. Awake
 * computes the paths before it subscribes, so an arrival finds them in place. The index picked in
 * _outWays also selects the path, which ties the two lists together by position.
 */
#include "visitors/ways/CachedRandomWaySelector.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/ways/CachedWayPaths.h"
#include "visitors/ways/RandomPick.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

void CachedRandomWaySelector::Describe(Engine::Fields<CachedRandomWaySelector>& f) {
    f.Field("_inWay", &CachedRandomWaySelector::_inWay);
    f.Field("_outWays", &CachedRandomWaySelector::_outWays);
}

CachedRandomWaySelector::~CachedRandomWaySelector() { Unsubscribe(); }

void CachedRandomWaySelector::Awake() {
    ComputePaths();
    if (Way* in = _inWay.Get()) {
        in->VisitorLeft().Add<&CachedRandomWaySelector::InWayOnVisitorLeft>(this);
        // Remembered apart from _inWay so that Unsubscribe removes the handler from the very way
        // it was added to.
        _subscribed = in;
    } else {
        Engine::Log::Error("CachedRandomWaySelector on '" + GetNode().Name() + "': _inWay is missing");
    }
}

void CachedRandomWaySelector::ComputePaths() {
    // Each out-way gets a slot, empty at first, so that a skipped one does not shift the paths
    // after it.
    _pathes.assign(_outWays.size(), Engine::NavMeshPath{});
    Way* in = _inWay.Get();
    for (std::size_t k = 0; k < _outWays.size() && in != nullptr; ++k) {
        Way* out = _outWays[k].Get();
        const std::string field = "_outWays[" + std::to_string(k) + "]";
        // Caught inside the loop: a throw leaves this slot empty and the next out-way is still
        // tried.
        try {
            const Engine::Node* from = in->GetPoint(0);
            const Engine::Node* to = out != nullptr ? out->GetPoint(0) : nullptr;
            if (from != nullptr && to != nullptr) {
                CachedWayPaths::ComputePath(*from, *to, _pathes[k], *this, "the way onto " + field);
            }
        } catch (const Engine::NotImplementedError&) {
            // A way group has no points to lead a path to.
            Engine::Log::Error("CachedRandomWaySelector on '" + GetNode().Name() + "': " + field +
                               " (or _inWay) has no points, so no path can lead onto it");
        }
    }
}

void CachedRandomWaySelector::OnDestroy() { Unsubscribe(); }

// Runs from both OnDestroy and the destructor; the reset makes the second call do nothing.
void CachedRandomWaySelector::Unsubscribe() {
    if (Way* in = _subscribed.Get()) {
        in->VisitorLeft().Remove<&CachedRandomWaySelector::InWayOnVisitorLeft>(this);
    }
    _subscribed.Reset();
}

void CachedRandomWaySelector::InWayOnVisitorLeft(Visitors::Common::Visitor& visitor) {
    int index = 0;
    if (Way* out = PickRandom(_outWays, *this, "_outWays", &index)) {
        out->AddVisitor(visitor, _pathes[static_cast<std::size_t>(index)]);
    }
}

} // namespace Game::Ways
