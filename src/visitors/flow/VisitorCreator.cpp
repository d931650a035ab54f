/*
 * Keeps one object pool per visitor template and hands out visitors from a randomly drawn one. The
 * pools are built once, by whichever of OnAwake, Prewarm or GetRandom comes first. _pools and
 * _poolNames run in parallel, so an index must mean the same template in both, and every change
 * has to touch the two together.
 */
#include "visitors/flow/VisitorCreator.h"

#include <span>

#include "common/extensions/ListExtension.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/Template.h"
#include "state/VisitorsInsideState.h"
#include "visitors/common/Visitor.h"

namespace Game::Visitors {

namespace {

std::span<const int> ReadProductIds(const Common::Visitor& visitor) { return visitor.Info().ProductsIds; }

} // namespace

VisitorCreator::VisitorCreator() = default;
VisitorCreator::~VisitorCreator() = default;

void VisitorCreator::Describe(Engine::Fields<VisitorCreator>& f) {
    f.Field("_visitorTemplates", &VisitorCreator::_visitorTemplates);
    f.Field("_parentVisitors", &VisitorCreator::_parentVisitors);
    f.Field("_prewarmCount", &VisitorCreator::_prewarmCount);
}

void VisitorCreator::OnAwake() {
    // The saved record of the visitors inside the store reads what each one carries; the
    // state cannot look into a visitor itself, so the side that makes visitors tells it how.
    Core::VisitorsInsideState::SetProductIdsReader(&ReadProductIds);
    MakePools();
    // The check also keeps a negative count from turning into a huge unsigned number in the cast.
    if (_prewarmCount > 0) {
        Prewarm(static_cast<std::size_t>(_prewarmCount));
    }
}

void VisitorCreator::Prewarm(std::size_t perLook) {
    MakePools();
    for (const std::unique_ptr<Engine::ObjectPool>& pool : _pools) {
        pool->Prewarm(perLook);
    }
}

// _poolsMade stays set, so a GetRandom after this builds no new pools and returns nullptr.
void VisitorCreator::OnDestroy() {
    _pools.clear();
    _poolNames.clear();
}

void VisitorCreator::MakePools() {
    if (_poolsMade) {
        return;
    }
    // Set before loading, so a template that fails is not tried and logged again on the next call.
    _poolsMade = true;
    for (const std::string& name : _visitorTemplates) {
        try {
            // If loading throws, neither list has grown, so they stay in step. A name listed twice
            // gets two pools and is drawn twice as often.
            _pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(name), GetNode()));
            _poolNames.push_back(name);
        } catch (const Engine::SceneFileError& error) {
            Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                               "': _visitorTemplates: the template \"" + name + "\" is left out: " + error.what());
        }
    }
}

Common::Visitor* VisitorCreator::GetRandom() {
    const Engine::Node* parent = _parentVisitors.Get();
    return GetRandom(parent != nullptr ? parent->Position() : GetNode().Position());
}

Common::Visitor* VisitorCreator::GetRandom(Engine::Vector3 position) {
    MakePools();
    // Each turn either returns a visitor or removes one pool, so the loop ends after at most as
    // many turns as there are pools.
    while (!_pools.empty()) {
        const int index = Zelt::Common::Extensions::GetRandomIndex(_pools);
        Engine::ObjectPool& pool = *_pools[static_cast<std::size_t>(index)];
        Engine::Node& node = pool.Take(position, Engine::Quaternion::Identity(), _parentVisitors.Get());
        if (auto* visitor = node.GetComponent<Common::Visitor>()) {
            return visitor;
        }
        // A look that is no visitor would be handed out again and again: it goes for good.
        pool.Return(node);
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                           "': _visitorTemplates: the template \"" + _poolNames[static_cast<std::size_t>(index)] +
                           "\" has no Visitor on its root and is left out");
        // Both lists lose the same index: with three templates and index 1 dropped, the third
        // becomes index 1 in each.
        _pools.erase(_pools.begin() + index);
        _poolNames.erase(_poolNames.begin() + index);
    }
    // GetRandom may be called over and over with no pools left; the flag limits the message to
    // one.
    if (!_emptyReported) {
        _emptyReported = true;
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                           "': _visitorTemplates: IList is null or empty");
    }
    return nullptr;
}

// A pool that has made 10 visitors and has 7 waiting adds 3. Before the pools are built the sum is
// 0, as this call does not build them.
std::size_t VisitorCreator::ActiveCount() {
    std::size_t active = 0;
    for (const std::unique_ptr<Engine::ObjectPool>& pool : _pools) {
        active += pool->InstanceCount() - pool->AvailableCount();
    }
    return active;
}

} // namespace Game::Visitors
