/*
 * Hands out cashier figures from pools that are loaded from the designer's templates, by an
 * explicit Init or by the first Create.
 */
#include "world/service/CashiersCreator.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "world/service/Cashier.h"

namespace Game::GameWorld::Service {

void CashiersCreator::Describe(Engine::Fields<CashiersCreator>& f) {
    f.Field("_cashierTemplates", &CashiersCreator::_cashierTemplates);
    f.Field("_parentItems", &CashiersCreator::_parentItems);
}

void CashiersCreator::Init() {
    // The check that a template carries a Cashier is what lets Create dereference the component
    // without testing it.
    _pools.Load(*this, "_cashierTemplates", _cashierTemplates, GetNode(),
                [](const Engine::Node& figure) { return figure.GetComponent<Cashier>() != nullptr; });
}

Cashier& CashiersCreator::Create(const Engine::Node& point) {
    if (!IsInit()) {
        Init();
    }
    Engine::Node* parent = _parentItems.Get() != nullptr ? _parentItems.Get() : &GetNode();
    return *_pools.Take(point, parent).GetComponent<Cashier>();
}

} // namespace Game::GameWorld::Service
