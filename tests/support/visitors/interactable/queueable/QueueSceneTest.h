#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "support/visitors/VisitorLevelTest.h"

namespace Game::Interactable::Queueable {
class Queue;
class QueueBehaviour;
class QueueGroup;
class QueuePoint;
} // namespace Game::Interactable::Queueable

namespace QueueTests {

using Game::Interactable::Queueable::Queue;
using Game::Interactable::Queueable::QueueBehaviour;
using Game::Interactable::Queueable::QueueGroup;
using Game::Interactable::Queueable::QueuePoint;
using Game::Visitors::Common::Visitor;

// Writes down what a queue raises, in order: "Reached A", "Left A", "Count 2" (visitors are
// named by their nodes).
class QueueRecorder {
public:
    explicit QueueRecorder(QueueBehaviour& queue);
    ~QueueRecorder();
    QueueRecorder(const QueueRecorder&) = delete;
    QueueRecorder& operator=(const QueueRecorder&) = delete;

    std::vector<std::string> Events;
    bool Saw(const std::string& event) const;

private:
    QueueBehaviour& _queue;
    Engine::EventHandle _reached;
    Engine::EventHandle _left;
    Engine::EventHandle _count;
};

// The queue scene (data/Scenes/Visitors/Queues.json) on the navigation test level: a checkout
// queue of 3 points beside the checkout, whose head faces the counter while the two points
// behind face along the line; and a group of two rows of 3 and 5 points in the sales room's
// front corner.
class QueueSceneTest : public VisitorTests::VisitorLevelTest {
protected:
    // Where visitors wait before they join: east of the checkout queue, and behind the rows.
    static constexpr Engine::Vector3 NearCheckout{8.5f, 0.0f, -1.0f};
    static constexpr Engine::Vector3 NearRows{-8.0f, 0.0f, 1.0f};

    void SetUp() override;

    // A visitor near `place`, set a little apart from the ones made before it.
    Visitor& Spawn(const std::string& name, Engine::Vector3 place);
    // What a holder does with a visitor it takes from a queue: walks it off, out of the way of
    // the line (into the storage room).
    void WalkAway(Visitor& visitor);
    // Neither walking nor turning.
    bool IsStanding(const Visitor& visitor) const;
    bool AllStanding(const std::vector<Visitor*>& visitors) const;
    // Whether the point holds the visitor and the visitor stands on it, facing its way.
    ::testing::AssertionResult StandsAt(const Visitor& visitor, const QueuePoint& point) const;

    Queue* Single = nullptr;
    QueueGroup* Group = nullptr;
    Queue* Rows[2] = {nullptr, nullptr};

private:
    int _spawned = 0;
};

} // namespace QueueTests
