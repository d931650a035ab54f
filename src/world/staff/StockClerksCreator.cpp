/*
 * Hands out clerk figures from pools that are loaded on first need, whether through Init, Create
 * or Prewarm.
 */
#include "world/staff/StockClerksCreator.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "world/staff/StockClerk.h"

namespace Game::GameWorld::Clerks {

void StockClerksCreator::Describe(Engine::Fields<StockClerksCreator>& f) {
    f.Field("_stockClerkTemplates", &StockClerksCreator::_stockClerkTemplates);
    f.Field("_parentItems", &StockClerksCreator::_parentItems);
}

void StockClerksCreator::Init() {
    // Accepts a figure only with its movement and storage present, since the loader and the
    // unloader use both without a null check.
    _pools.Load(*this, "_stockClerkTemplates", _stockClerkTemplates, GetNode(), [](const Engine::Node& figure) {
        const auto* clerk = figure.GetComponent<StockClerk>();
        return clerk != nullptr && clerk->Movement() != nullptr && clerk->Storage() != nullptr;
    });
}

StockClerk& StockClerksCreator::Create(const Engine::Node& point) {
    if (!IsInit()) {
        Init();
    }
    Engine::Node* parent = _parentItems.Get() != nullptr ? _parentItems.Get() : &GetNode();
    auto* clerk = _pools.Take(point, parent).GetComponent<StockClerk>();
    // A figure taken from the pool may have been initialised in an earlier use, so Init is skipped
    // then.
    if (!clerk->IsInit()) {
        clerk->Init();
    }
    return *clerk;
}

void StockClerksCreator::Prewarm(std::size_t count) {
    if (!IsInit()) {
        Init();
    }
    _pools.Prewarm(count);
}

} // namespace Game::GameWorld::Clerks
