#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// One headless frame of a shop-sized world: `range(0)` boxes of random size, turn and colour on
// a floor, seen from above at 45 degrees, drawn at the window's default 720x1280. A steady
// frame must allocate nothing.
void RenderBoxes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::Random::Shared().Seed(7);
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    Engine::Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0.0f, 20.0f, -20.0f});
    cameraNode.SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    cameraNode.AddComponent<Engine::Camera>();
    Engine::Node& floor = scene.CreateNode("Floor");
    floor.SetLocalScale({40.0f, 1.0f, 40.0f});
    floor.AddComponent<Engine::ShapeRenderer>(Engine::Shape::Disc, Engine::Color{0.8f, 0.8f, 0.7f});
    auto& random = Engine::Random::Shared();
    for (int i = 0; i < count; ++i) {
        Engine::Node& node = scene.CreateNode("Box");
        node.SetLocalPosition({random.Range(-12.0f, 12.0f), random.Range(0.0f, 2.0f), random.Range(-8.0f, 14.0f)});
        node.SetLocalEulerAngles({0.0f, random.Range(0.0f, 360.0f), 0.0f});
        node.SetLocalScale({random.Range(0.3f, 1.5f), random.Range(0.3f, 2.0f), random.Range(0.3f, 1.5f)});
        node.AddComponent<Engine::ShapeRenderer>(
            Engine::Shape::Box,
            Engine::Color{random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f)});
    }
    driver.Step();

    Engine::WorldRenderer renderer;
    Engine::Bitmap image(720, 1280);
    renderer.Render(image); // warm up: scratch buffers and shape meshes
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            renderer.Render(image);
            benchmark::DoNotOptimize(image.Data());
        }
    }
    state.counters["triangles"] = static_cast<double>(renderer.TrianglesDrawn());
}
BENCHMARK(RenderBoxes)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
