/*
 * Gives queue tests a scene with one single queue and a group of two rows, plus helpers to fill
 * them and to judge where visitors ended up. SetUp loads the scene and keeps pointers to the
 * queues. Spawn makes visitors near a place, and QueueRecorder turns what a queue raises into
 * lines of text. The standing checks combine the base fixture's arrival registry with the
 * visitor's own turning component, and StandsAt compares a visitor with a queue point.
 */
#include "support/visitors/interactable/queueable/QueueSceneTest.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/queueable/QueuePoint.h"

namespace QueueTests {

namespace {

std::string NameOf(const Visitor& visitor) { return visitor.GetNode().Name(); }

} // namespace

// Three subscriptions feed one list, so the order across different events is kept, such as "Left
// Anna" against "Count 1". The count is the value passed with the event.
QueueRecorder::QueueRecorder(QueueBehaviour& queue) : _queue(queue) {
    _reached = queue.Reached().Add([this](Visitor& v) { Events.push_back("Reached " + NameOf(v)); });
    _left = queue.VisitorLeft().Add([this](Visitor& v) { Events.push_back("Left " + NameOf(v)); });
    _count =
        queue.VisitorCountValueChanged().Add([this](int count) { Events.push_back("Count " + std::to_string(count)); });
}

// The handlers write to this recorder's list, so they are removed while the queue, which must
// outlive the recorder, still exists.
QueueRecorder::~QueueRecorder() {
    _queue.Reached().Remove(_reached);
    _queue.VisitorLeft().Remove(_left);
    _queue.VisitorCountValueChanged().Remove(_count);
}

bool QueueRecorder::Saw(const std::string& event) const {
    return std::find(Events.begin(), Events.end(), event) != Events.end();
}

void QueueSceneTest::SetUp() {
    VisitorLevelTest::SetUp();
    Engine::SceneFiles::Load(*Level, std::string(GROCER_DATA_DIR) + "/Scenes/Visitors/Queues.json");
    Single = Level->Find("Checkout queue")->GetComponent<Queue>();
    Group = Level->Find("Checkout rows")->GetComponent<QueueGroup>();
    Rows[0] = Level->Find("Checkout rows/Row 1")->GetComponent<Queue>();
    Rows[1] = Level->Find("Checkout rows/Row 2")->GetComponent<Queue>();
    // A null here is a fatal failure, and one in SetUp keeps the test body from running.
    ASSERT_NE(Single, nullptr);
    ASSERT_NE(Group, nullptr);
    ASSERT_NE(Rows[0], nullptr);
    ASSERT_NE(Rows[1], nullptr);
}

Visitor& QueueSceneTest::Spawn(const std::string& name, Engine::Vector3 place) {
    // Side by side along x, rows of four, so that nobody starts inside another.
    const int index = _spawned++;
    // Index 5 gives column 1 and row 1: x = 0.7 - 1.4 = -0.7 and z = 0.7. The grid has sixteen
    // spots, so index 16 gets the offset of index 0 again; the earlier visitor should have left
    // that spot if the place is the same.
    const Engine::Vector3 offset{static_cast<float>(index % 4) * 0.7f - 1.4f, 0.0f,
                                 static_cast<float>(index / 4 % 4) * 0.7f};
    return AddVisitor(name, place + offset);
}

// Orders the walk on the visitor's movement directly, without telling any queue.
void QueueSceneTest::WalkAway(Visitor& visitor) { visitor.Movement()->Move(NavigationTests::Places::Storage); }

// Standing means the movement is in neither registry group, so no arrival is pending, and the turn
// has ended too. A visitor with no rotation component counts as not turning.
bool QueueSceneTest::IsStanding(const Visitor& visitor) const {
    const auto& movement = *visitor.Movement();
    const auto* rotation = visitor.GetNode().GetComponent<Game::Visitors::Common::RotationMovement>();
    return !Global->FirstGroup()->Contains(movement) && !Global->SecondGroup()->Contains(movement) &&
           (rotation == nullptr || !rotation->IsEnabled());
}

// An empty list counts as all standing.
bool QueueSceneTest::AllStanding(const std::vector<Visitor*>& visitors) const {
    return std::all_of(visitors.begin(), visitors.end(), [this](const Visitor* v) { return IsStanding(*v); });
}

::testing::AssertionResult QueueSceneTest::StandsAt(const Visitor& visitor, const QueuePoint& point) const {
    // Being near is not enough: the point itself must name this very visitor, and this is checked
    // before measuring.
    if (point.GetVisitor() != &visitor) {
        return ::testing::AssertionFailure() << point.GetNode().Name() << " of " << point.GetNode().Parent()->Name()
                                             << " does not hold " << NameOf(visitor);
    }
    const float distance = NavigationTests::FlatDistance(visitor.GetNode().Position(), point.GetNode().Position());
    const float angle = Engine::Quaternion::Angle(visitor.GetNode().Rotation(), point.GetNode().Rotation());
    // Both limits must hold: 0.1 m away but turned by 3 degrees still fails. The message gives
    // both figures.
    if (distance > 0.25f || angle > 1.0f) {
        return ::testing::AssertionFailure()
               << NameOf(visitor) << " stands " << distance << " m from " << point.GetNode().Name() << " and is turned "
               << angle << " degrees from its way";
    }
    return ::testing::AssertionSuccess();
}

} // namespace QueueTests
