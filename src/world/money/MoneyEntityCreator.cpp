/*
 * Hands out bundles from a single pool, which is built on first need. OnAwake may fill it ahead of
 * time, Create takes a node from it, and OnDestroy drops it. Template trouble is reported as an
 * error that names the designer field.
 */
#include "world/money/MoneyEntityCreator.h"

#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/Template.h"
#include "world/WorldDataError.h"
#include "world/money/MoneyEntity.h"

namespace Game::GameWorld::Money {

// Defined here, where ObjectPool is a complete type, because the unique_ptr member must be able to
// delete it.
MoneyEntityCreator::MoneyEntityCreator() = default;
MoneyEntityCreator::~MoneyEntityCreator() = default;

void MoneyEntityCreator::Describe(Engine::Fields<MoneyEntityCreator>& f) {
    f.Field("_moneyEntityTemplate", &MoneyEntityCreator::_moneyEntityTemplate);
    f.Field("_prewarmCount", &MoneyEntityCreator::_prewarmCount);
}

void MoneyEntityCreator::OnAwake() {
    // An empty template name is passed over here, so that it raises its error at the first Create
    // and not while the scene wakes.
    if (_prewarmCount > 0 && !_moneyEntityTemplate.empty()) {
        Pool().Prewarm(static_cast<std::size_t>(_prewarmCount));
    }
}

void MoneyEntityCreator::OnDestroy() { _pool.reset(); }

Engine::ObjectPool& MoneyEntityCreator::Pool() {
    if (!_pool) {
        if (_moneyEntityTemplate.empty()) {
            throw WorldDataError(*this, "_moneyEntityTemplate", "no template is given");
        }
        std::shared_ptr<const Engine::Template> source;
        try {
            source = Engine::Template::Load(_moneyEntityTemplate);
        } catch (const Engine::SceneFileError& error) {
            // Wrapped again so that the message names this component and its field as well as the
            // loader's own reason.
            throw WorldDataError(*this, "_moneyEntityTemplate",
                                 "the template \"" + _moneyEntityTemplate + "\" cannot be used: " + error.what());
        }
        _pool = std::make_unique<Engine::ObjectPool>(std::move(source), GetNode());
    }
    return *_pool;
}

MoneyEntity& MoneyEntityCreator::Create(Engine::Node* parent) {
    Engine::Node& node =
        Pool().Take(GetNode().Position(), Engine::Quaternion::Identity(), parent != nullptr ? parent : &GetNode());
    MoneyEntity* entity = node.GetComponent<MoneyEntity>();
    if (entity == nullptr) {
        // The node is already out of the pool, so it goes back before the throw and is not left
        // standing in the scene.
        Pool().Return(node);
        throw WorldDataError(*this, "_moneyEntityTemplate",
                             "the template \"" + _moneyEntityTemplate + "\" has no MoneyEntity on its root");
    }
    return *entity;
}

} // namespace Game::GameWorld::Money
