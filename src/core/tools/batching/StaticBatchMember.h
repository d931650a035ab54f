#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Zelt::Tools::Batching {

// Marks a node as static and part of a static batch: it is not meant to move, and it belongs
// to the batch of Root(). The world renderer draws every shape by itself, so the mark changes
// nothing on screen; it is what a batching renderer would combine.
class StaticBatchMember : public Engine::Component {
public:
    explicit StaticBatchMember(Engine::Node& root) : _root(&root) {}

    // The node the batch is grouped under, while it lives.
    Engine::Node* Root() const { return _root.Get(); }

private:
    Engine::WeakRef<Engine::Node> _root;
};

} // namespace Zelt::Tools::Batching
