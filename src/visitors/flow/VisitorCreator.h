#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Engine {
class Node;
class ObjectPool;
} // namespace Engine

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Visitors {

// Makes the visitors: each of a look drawn uniformly from the designer's templates, taken from
// that look's object pool (parked under this node) and placed under _parentVisitors. Visitors
// go back to their pool through Visitor::Destroy.
//
// A template that cannot be read, or whose root carries no Visitor, is logged once (naming this
// node and _visitorTemplates) and left out; with no usable template GetRandom gives nullptr.
class VisitorCreator : public Zelt::Common::SingletonBehaviour<VisitorCreator> {
public:
    VisitorCreator();
    ~VisitorCreator() override;

    // Designer-set fields: _visitorTemplates (template names, "Visitors/Shopper"),
    // _parentVisitors (the node the visitors are put under; none: the scene's roots),
    // _prewarmCount (visitors of each look made up front, so that the first ones sent make none).
    static void Describe(Engine::Fields<VisitorCreator>& f);

    // A visitor at the position of _parentVisitors (of this node when there is none).
    Common::Visitor* GetRandom();
    // A visitor at `position`, identity rotation, active; nullptr when no template can make one.
    Common::Visitor* GetRandom(Engine::Vector3 position);

    // Makes parked visitors until each look has `perLook` waiting. The looks are drawn at
    // random, so a look's pool can run dry below the peak number of visitors: a pool that
    // covers the peak for every look never makes one while the game runs.
    void Prewarm(std::size_t perLook);

    // Visitors made and not yet back in their pools.
    std::size_t ActiveCount();

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void MakePools();

    std::vector<std::string> _visitorTemplates;
    Engine::WeakRef<Engine::Node> _parentVisitors;
    int _prewarmCount = 0;
    // One pool per usable template, with the template's name beside it.
    std::vector<std::unique_ptr<Engine::ObjectPool>> _pools;
    std::vector<std::string> _poolNames;
    bool _poolsMade = false;
    bool _emptyReported = false;
};

} // namespace Game::Visitors
