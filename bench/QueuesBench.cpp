#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "game/GameComponents.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueuePoint.h"

namespace {

using Game::Interactable::Queueable::Queue;
using Game::Interactable::Queueable::QueuePoint;
using Game::Visitors::Common::Visitor;

constexpr int PointsPerRow = 10;
constexpr float PointSpacing = 1.0f;
constexpr float RowSpacing = 2.0f;
constexpr float BandDepth = PointsPerRow * PointSpacing + 2.0f;
// How long the head stands at the counter before it is served: half a second.
constexpr int ServiceFrames = 30;

// A checkout hall of full rows of ten. Each head is served once it has stood there for the
// service time: it leaves the head, everyone behind moves up, and it walks back to join the
// end of its own row again, so the lines keep moving for as long as the benchmark runs.
class QueueHall {
public:
    QueueHall(Engine::HeadlessDriver& driver, int visitors) {
        Zelt::RegisterGameComponents();
        Engine::Random::Shared().Seed(20260101);
        Engine::Scene& scene = driver.Scenes().CreateScene("Queues");
        const int rows = visitors / PointsPerRow;
        // Rows side by side in bands, the hall about as wide as it is deep.
        const int bands = std::max(1, static_cast<int>(std::lround(std::sqrt(rows * RowSpacing / BandDepth))));
        const int columns = (rows + bands - 1) / bands;
        const float width = static_cast<float>(columns) * RowSpacing;
        const float depth = static_cast<float>(bands) * BandDepth;

        Engine::Node& floor = scene.CreateNode("Floor");
        floor.SetPosition({width / 2.0f, -0.1f, depth / 2.0f});
        floor.SetLocalScale({width + 4.0f, 0.2f, depth + 4.0f});
        floor.AddComponent<Engine::NavFloor>();

        // The arrival checks, with the two groups it makes for itself.
        scene.CreateNode("Visitor movement").AddComponent<Game::Visitors::Common::GlobalVisitorMovement>().Init();

        _rows.reserve(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            const float x = (static_cast<float>(r % columns) + 0.5f) * RowSpacing;
            const float z = static_cast<float>(r / columns) * BandDepth + 1.0f;
            _rows.push_back(Row{&AddRow(scene, "Row " + std::to_string(r), {x, 0.0f, z})});
        }
        for (int v = 0; v < rows * PointsPerRow; ++v) {
            Row& row = _rows[static_cast<std::size_t>(v / PointsPerRow)];
            Visitor& visitor = AddVisitor(scene, "Visitor " + std::to_string(v));
            row.Line->TryLoadVisitor(visitor);
        }
        for (Row& row : _rows) {
            row.Line->Reached().Add<&Row::LineOnReached>(&row);
        }
    }

    // One frame: serve the heads whose time is up, then step the world.
    void Step(Engine::HeadlessDriver& driver) {
        ++_frame;
        for (Row& row : _rows) {
            row.Frame = _frame;
            if (row.ReachedFrame < 0 || _frame - row.ReachedFrame < ServiceFrames) {
                continue;
            }
            row.ReachedFrame = -1;
            Visitor* served = nullptr;
            if (row.Line->TryGetNextVisitor(served)) {
                ++_served;
                row.Line->TryAddVisitor(*served);
            }
        }
        driver.Step(1.0 / 60.0);
    }

    long Served() const { return _served; }

private:
    struct Row {
        Queue* Line = nullptr;
        long Frame = 0;
        long ReachedFrame = -1;
        void LineOnReached(Visitor&) { ReachedFrame = Frame; }
    };

    static Queue& AddRow(Engine::Scene& scene, const std::string& name, Engine::Vector3 head) {
        Engine::Node& node = scene.CreateNode(name);
        node.SetActive(false);
        node.SetPosition(head);
        std::vector<Engine::DataValue> points;
        for (int i = 0; i < PointsPerRow; ++i) {
            const std::string point = "Point " + std::to_string(i);
            Engine::Node& child = node.CreateChild(point);
            child.SetLocalPosition({0.0f, 0.0f, static_cast<float>(i) * PointSpacing});
            child.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            child.AddComponent<QueuePoint>();
            points.emplace_back("./" + point);
        }
        auto& queue = node.AddComponent<Queue>();
        Engine::FieldAccess::Set(queue, "_points", Engine::DataValue::Array(std::move(points)));
        node.SetActive(true);
        return queue;
    }

    // Made like the game's visitor templates: an agent, a turn, the movement and the visitor.
    static Visitor& AddVisitor(Engine::Scene& scene, const std::string& name) {
        Engine::Node& node = scene.CreateNode(name);
        node.SetActive(false);
        auto& agent = node.AddComponent<Engine::NavMeshAgent>();
        agent.SetRadius(0.3f);
        agent.SetSpeed(3.5f);
        agent.SetStoppingDistance(0.1f);
        node.AddComponent<Game::Visitors::Common::RotationMovement>();
        auto& movement = node.AddComponent<Game::Visitors::Common::VisitorMovement>();
        Engine::FieldAccess::Set(movement, "_agent", ".");
        Engine::FieldAccess::Set(movement, "_rotationMovement", ".");
        auto& visitor = node.AddComponent<Visitor>();
        Engine::FieldAccess::Set(visitor, "_movement", ".");
        node.SetActive(true);
        return visitor;
    }

    std::vector<Row> _rows;
    long _frame = 0;
    long _served = 0;
};

// One frame of `range(0)` visitors standing, moving up and walking back in rows of ten, with
// the arrival checks, the turns and the crowd. A warm frame must allocate nothing.
void QueuesFrame(benchmark::State& state) {
    const auto visitors = static_cast<int>(state.range(0));
    Engine::HeadlessDriver driver;
    QueueHall hall(driver, visitors);
    // Warm up: a minute of play, long enough for every row to have turned over several times
    // and every list and pool to have grown.
    for (int i = 0; i < 3600; ++i) {
        hall.Step(driver);
    }
    const long servedBefore = hall.Served();
    long frames = 0;
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            hall.Step(driver);
            ++frames;
        }
    }
    state.counters["served/s"] = benchmark::Counter(static_cast<double>(hall.Served() - servedBefore) * 60.0 /
                                                    static_cast<double>(std::max(frames, 1L)));
    state.SetItemsProcessed(state.iterations() * visitors);
}
BENCHMARK(QueuesFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
