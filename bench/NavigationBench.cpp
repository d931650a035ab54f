// Navigation on the test level (data/Levels/TestLevel.json): building its mesh, a crowd of agents
// walking between random points, and what our layer costs on top of driving Detour's crowd
// directly with the same agents.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "DetourCrowd.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/EngineComponents.h"
#include "engine/serialization/SceneFiles.h"

namespace {

using Engine::Vector3;

constexpr float FrameTime = 1.0f / 60.0f;
// Agents walk for a second before measuring, so that they have spread out along their paths.
constexpr int WarmUpFrames = 60;

// The test level loaded headless, with its mesh built.
struct Level {
    Engine::HeadlessDriver Driver;
    Engine::Scene* Scene = nullptr;

    Level() {
        Engine::RegisterEngineComponents();
        Scene = &Driver.Scenes().CreateScene("Level");
        Engine::SceneFiles::Load(*Scene, std::string(GROCER_DATA_DIR) + "/Levels/TestLevel.json");
        Driver.Step(FrameTime);
    }
    Engine::NavWorld& World() { return *Engine::NavWorld::Current(); }
};

// Random points of the mesh that a complete path joins to the street (the lawn stands apart), in a
// fixed order, so that every run and both crowds of a comparison walk the same legs.
std::vector<Vector3> ReachablePoints(Level& level, int count) {
    Engine::Random random;
    random.Seed(42);
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    const Vector3 street{0.0f, 0.0f, -12.0f};
    Engine::NavMeshPath path;
    while (static_cast<int>(points.size()) < count) {
        const Vector3 guess{random.Range(-20.0f, 20.0f), 0.0f, random.Range(-16.0f, 8.0f)};
        Vector3 point;
        if (Engine::NavMesh::SamplePosition(guess, point, 0.3f, Engine::NavMesh::AllAreas) &&
            level.World().Mesh()->FindPath(street, point, Engine::NavMesh::AllAreas, path) &&
            path.Status() == Engine::NavMeshPathStatus::PathComplete) {
            points.push_back(point);
        }
    }
    return points;
}

// The next point of the table, round and round.
struct Goals {
    const std::vector<Vector3>& Points;
    std::size_t Next = 0;
    Vector3 Take() {
        const Vector3 point = Points[Next];
        Next = (Next + 1) % Points.size();
        return point;
    }
};

// Our crowd: `count` agents placed on the level, each sent to a goal.
std::vector<Engine::NavMeshAgent*> AddAgents(Level& level, int count, Goals& goals) {
    std::vector<Engine::NavMeshAgent*> agents;
    agents.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::Node& node = level.Scene->CreateNode("Agent");
        node.SetPosition(goals.Take());
        auto& agent = node.AddComponent<Engine::NavMeshAgent>();
        agent.SetDestination(goals.Take());
        agents.push_back(&agent);
    }
    return agents;
}

// One frame of our crowd: the world's step, then every agent that arrived is sent on. Returns
// the number sent on.
int StepOurs(Engine::NavWorld& world, const std::vector<Engine::NavMeshAgent*>& agents, Goals& goals) {
    world.Step(FrameTime);
    int sent = 0;
    for (Engine::NavMeshAgent* agent : agents) {
        if (agent->HasArrived() || !agent->HasPath()) {
            agent->SetDestination(goals.Take());
            ++sent;
        }
    }
    return sent;
}

// A crowd update with `range(0)` agents walking the test level between random points, each sent
// on as soon as it arrives. A frame must allocate nothing.
void NavCrowdUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Level level;
    const std::vector<Vector3> points = ReachablePoints(level, 4096);
    Goals goals{points};
    const std::vector<Engine::NavMeshAgent*> agents = AddAgents(level, count, goals);
    for (int i = 0; i < WarmUpFrames; ++i) {
        StepOurs(level.World(), agents, goals);
    }
    double sent = 0.0;
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            sent += StepOurs(level.World(), agents, goals);
        }
    }
    // How many agents arrive and set off again in a frame.
    state.counters["legs/frame"] = benchmark::Counter(sent, benchmark::Counter::kAvgIterations);
}
BENCHMARK(NavCrowdUpdate)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Building the mesh of the test level from its geometry (Recast and the Detour tile).
void NavMeshBuildTestLevel(benchmark::State& state) {
    Level level;
    const Engine::NavMeshGeometry geometry = level.World().Geometry();
    for (auto _ : state) {
        auto mesh = Engine::NavMeshBuilder::Build(geometry, Engine::NavWorld::BuildSettings());
        benchmark::DoNotOptimize(mesh.get());
    }
    const auto mesh = Engine::NavMeshBuilder::Build(geometry, Engine::NavWorld::BuildSettings());
    state.counters["polygons"] = mesh->PolygonCount();
    state.counters["obstacles"] = static_cast<double>(geometry.Obstacles.size());
}
BENCHMARK(NavMeshBuildTestLevel)->Unit(benchmark::kMillisecond);

// The same crowd driven through Detour alone: agents with the parameters our layer gives a
// walking agent of the default settings, targets through dtCrowd's own path requests, and an
// agent within 0.6 m of its target sent on.
class DetourCrowd {
public:
    DetourCrowd(const Engine::NavMesh& mesh, int count) : _crowd(dtAllocCrowd()), _query(dtAllocNavMeshQuery()) {
        _crowd->init(count, 1.0f, &mesh.Detour());
        _query->init(&mesh.Detour(), 4096);
        // The avoidance our agents use by default (High).
        dtObstacleAvoidanceParams params = *_crowd->getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = 7;
        params.adaptiveRings = 3;
        params.adaptiveDepth = 3;
        _crowd->setObstacleAvoidanceParams(3, &params);
    }
    ~DetourCrowd() {
        dtFreeNavMeshQuery(_query);
        dtFreeCrowd(_crowd);
    }
    DetourCrowd(const DetourCrowd&) = delete;
    DetourCrowd& operator=(const DetourCrowd&) = delete;

    void Add(Vector3 position, Vector3 goal) {
        dtCrowdAgentParams params{};
        params.radius = 0.3f;
        params.height = 1.8f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 3.5f;
        params.collisionQueryRange = 2.4f;
        params.pathOptimizationRange = 9.0f;
        params.separationWeight = 1.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
        params.obstacleAvoidanceType = 3;
        const float at[3] = {position.x, position.y, position.z};
        float nearest[3];
        dtPolyRef ref = 0;
        _query->findNearestPoly(at, Extents, _crowd->getFilter(0), &ref, nearest);
        const int index = _crowd->addAgent(nearest, &params);
        Send(index, goal);
    }
    void Step(Goals& goals) {
        _crowd->update(FrameTime, nullptr);
        for (int i = 0; i < _crowd->getAgentCount(); ++i) {
            const dtCrowdAgent* agent = _crowd->getAgent(i);
            if (agent->active &&
                std::hypot(agent->npos[0] - agent->targetPos[0], agent->npos[2] - agent->targetPos[2]) <= 0.6f) {
                Send(i, goals.Take());
            }
        }
    }

private:
    static constexpr float Extents[3] = {4.0f, 4.0f, 4.0f};

    void Send(int index, Vector3 goal) {
        const float at[3] = {goal.x, goal.y, goal.z};
        float nearest[3];
        dtPolyRef ref = 0;
        _query->findNearestPoly(at, Extents, _crowd->getFilter(0), &ref, nearest);
        _crowd->requestMoveTarget(index, ref, nearest);
    }

    dtCrowd* _crowd;
    dtNavMeshQuery* _query;
};

// Our layer against Detour alone: both crowds of `range(0)` agents start from the same points
// towards the same goals on the same mesh and step in turn, each frame timed on its own. The
// counter "ratio" is our time over Detour's; it should stay within 1.2.
void NavLayerOverhead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto count = static_cast<int>(state.range(0));
    Level level;
    const std::vector<Vector3> points = ReachablePoints(level, 4096);
    Goals ourGoals{points};
    Goals detourGoals{points};
    const std::vector<Engine::NavMeshAgent*> agents = AddAgents(level, count, ourGoals);
    DetourCrowd detour(*level.World().Mesh(), count);
    for (int i = 0; i < count; ++i) {
        const Vector3 start = detourGoals.Take();
        detour.Add(start, detourGoals.Take());
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        StepOurs(level.World(), agents, ourGoals);
        detour.Step(detourGoals);
    }
    Clock::duration ours{};
    Clock::duration direct{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        StepOurs(level.World(), agents, ourGoals);
        const Clock::time_point middle = Clock::now();
        detour.Step(detourGoals);
        const Clock::time_point end = Clock::now();
        ours += middle - start;
        direct += end - middle;
    }
    const auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    state.counters["ours_ms"] = benchmark::Counter(milliseconds(ours), benchmark::Counter::kAvgIterations);
    state.counters["detour_ms"] = benchmark::Counter(milliseconds(direct), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = milliseconds(direct) > 0.0 ? milliseconds(ours) / milliseconds(direct) : 0.0;
}
BENCHMARK(NavLayerOverhead)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
