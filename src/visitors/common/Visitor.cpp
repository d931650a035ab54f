#include "visitors/common/Visitor.h"

#include "engine/pool/ObjectPool.h"
#include "engine/serialization/Fields.h"
#include "state/VisitorsInsideState.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Visitors::Common {

namespace {

std::span<const int> ReadProductIds(const Visitor& visitor) { return visitor.Info().ProductsIds; }

} // namespace

Visitor::Visitor() { Core::VisitorsInsideState::SetProductIdsReader(&ReadProductIds); }

void Visitor::Describe(Engine::Fields<Visitor>& f) {
    f.Field("_id", &Visitor::_id);
    f.Field("_genderType", &Visitor::_genderType);
    f.Field("_movement", &Visitor::_movement);
}

void Visitor::Destroy() {
    // Silently: the callback of an unfinished leg would hand the visitor on to its next way
    // while it already lies parked in the pool.
    if (_movement != nullptr) {
        _movement->SilentStop();
    }
    _info.Clear();
    Engine::ObjectPool::Despawn(GetNode());
}

} // namespace Game::Visitors::Common
