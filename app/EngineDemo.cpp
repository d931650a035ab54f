// A small scene from a file, to look at the engine's world renderer and canvas.
//   engine-demo                     shows data/Scenes/EngineDemo.json in a window until it is closed
//   engine-demo --scene PATH        shows another scene file (inside the data folder, or any path)
//   engine-demo --frames N          quits after N frames
//   engine-demo --screenshot PATH   renders one frame headless (no window, no display) to a PNG
//   engine-demo --window-screenshot PATH   writes the window's last frame to a PNG at the end
//   engine-demo --debug             draws the debug primitives (wire boxes round the shapes)
//   engine-demo --level PATH        a level file (data/Levels/TestLevel.json, say) in which a few
//                                   agents walk between random points of its navigation mesh;
//                                   --debug draws the mesh and the agents' paths
//   engine-demo --agents N          how many agents walk the level (8 unless given)
// In the window, Tab switches the debug drawing on and off. With --screenshot, --frames N runs
// N headless frames before the picture is taken (one for a scene, 120 for a level, unless given).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "CommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavWorld.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/serialization/EngineComponents.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowDriver.h"

namespace {

using Engine::Vector3;

constexpr const char* DefaultScene = "Scenes/EngineDemo.json";
// The most frames the frame loops count; agents beyond ten thousand are a typing mistake.
constexpr long long MostFrames = 2147483647;
constexpr long long MostAgents = 10000;

// The node at a path of names from the scene's roots ("Canvas/Panel/Fill bar"), or nullptr.
Engine::Node* Find(Engine::Scene& scene, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    Engine::Node* node = nullptr;
    for (std::size_t i = 0; i < scene.RootCount() && node == nullptr; ++i) {
        if (scene.Root(i).Name() == rootName) {
            node = &scene.Root(i);
        }
    }
    for (std::size_t start = slash; node != nullptr && start != std::string::npos;) {
        const std::size_t next = path.find('/', start + 1);
        node =
            node->FindChild(path.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
        start = next;
    }
    return node;
}

// Turns its node about the vertical axis, so that a window shows the frames running.
class Spinner final : public Engine::Component {
public:
    void Update() override {
        _angle += 45.0f * Engine::Time::DeltaTime();
        GetNode().SetLocalRotation(Engine::Quaternion::Euler(0.0f, _angle, 0.0f));
    }

private:
    float _angle = 20.0f;
};

// The demo's button fills the bar a tenth further per click, and counts the clicks on its label.
// It sits on the button's node and listens while enabled: OnDisable comes before the node's
// components are freed, so the button is still there to unsubscribe from.
class FillOnClick final : public Engine::Component {
public:
    FillOnClick() = default;
    FillOnClick(const FillOnClick&) = delete;
    FillOnClick& operator=(const FillOnClick&) = delete;

    void Set(Engine::Button& button, Engine::Image* fill, Engine::Text* label) {
        Unsubscribe();
        _button = &button;
        _fill = fill;
        _label = label;
        if (IsActiveAndEnabled()) {
            Subscribe();
        }
    }
    int Clicks() const { return _clicks; }

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    void Subscribe() {
        if (!_subscribed && _button) {
            _button->Clicked().Add<&FillOnClick::ButtonOnClicked>(this);
            _subscribed = true;
        }
    }
    void Unsubscribe() {
        if (_subscribed && _button) {
            _button->Clicked().Remove<&FillOnClick::ButtonOnClicked>(this);
        }
        _subscribed = false;
    }
    void ButtonOnClicked() {
        ++_clicks;
        if (_fill) {
            const float next = _fill->FillAmount() + 0.1f;
            _fill->SetFillAmount(next > 1.001f ? 0.0f : next);
        }
        if (_label) {
            _label->SetText("Купить · Satın al (" + std::to_string(_clicks) + ")");
        }
    }

    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Image> _fill;
    Engine::WeakRef<Engine::Text> _label;
    bool _subscribed = false;
    int _clicks = 0;
};

// Wire boxes round every shape, and its name over it, to show the debug primitives work.
class DebugMarks final : public Engine::Component {
public:
    void LateUpdate() override {
        for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Enabled()) {
            const Engine::Node& node = shape->GetNode();
            Engine::DebugDraw::WireBox(node.Position(), node.LossyScale() * 1.05f, Engine::Color::White(),
                                       node.Rotation());
            Engine::DebugDraw::Label(node.Position() + Engine::Vector3(0.0f, node.LossyScale().y * 0.6f, 0.0f),
                                     node.Name(), Engine::Color::Black());
        }
    }
};

// Loads the scene file and adds what only the demo does: the spinning crate, the button that
// fills the bar. Returns the button's counter when the scene has that button.
const FillOnClick* BuildScene(Engine::Scene& scene, const std::string& path) {
    Engine::SceneFiles::Load(scene, path);
    if (Engine::Node* crate = Find(scene, "World/Crate")) {
        crate->AddComponent<Spinner>();
    }
    scene.CreateNode("Debug marks").AddComponent<DebugMarks>();
    Engine::Node* buttonNode = Find(scene, "Canvas/Panel/Buy button");
    Engine::Button* button = buttonNode != nullptr ? buttonNode->GetComponent<Engine::Button>() : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    Engine::Node* fill = Find(scene, "Canvas/Panel/Fill bar/Fill");
    Engine::Node* label = Find(scene, "Canvas/Panel/Buy button/Label");
    auto& counter = buttonNode->AddComponent<FillOnClick>();
    counter.Set(*button, fill != nullptr ? fill->GetComponent<Engine::Image>() : nullptr,
                label != nullptr ? label->GetComponent<Engine::Text>() : nullptr);
    return &counter;
}

// Tab switches the debug drawing (the navigation mesh, the agents' paths, the wire boxes).
class DebugDrawSwitch final : public Engine::Component {
public:
    void Update() override {
        if (Engine::Input::GetKeyDown(Engine::Key::Tab)) {
            Engine::DebugDraw::SetEnabled(!Engine::DebugDraw::IsEnabled());
        }
    }
};

// What the level's walkers did, for the line the demo prints at the end.
struct WalkTally {
    double Metres = 0.0;
    int Goals = 0;
};

// A point of the navigation mesh drawn at random over the floors' extent, or false when a few
// draws all miss it.
bool RandomPointOnMesh(Engine::Vector3& point) {
    Engine::NavWorld* world = Engine::NavWorld::Current();
    if (world == nullptr || world->Mesh() == nullptr) {
        return false;
    }
    Vector3 low{1e9f, 0.0f, 1e9f};
    Vector3 high{-1e9f, 0.0f, -1e9f};
    for (const Engine::NavFloorShape& floor : world->Geometry().Floors) {
        for (const Vector3& corner : floor.Corners) {
            low = {std::min(low.x, corner.x), 0.0f, std::min(low.z, corner.z)};
            high = {std::max(high.x, corner.x), 0.0f, std::max(high.z, corner.z)};
        }
    }
    Engine::Random& random = Engine::Random::Shared();
    for (int attempt = 0; attempt < 30; ++attempt) {
        const Vector3 guess{random.Range(low.x, high.x), 0.0f, random.Range(low.z, high.z)};
        if (Engine::NavMesh::SamplePosition(guess, point, 0.5f, Engine::NavMesh::AllAreas)) {
            return true;
        }
    }
    return false;
}

// Sends its agent to a random point of the mesh, and to the next one once it has arrived.
class Wanderer final : public Engine::Component {
public:
    void SetTally(WalkTally& tally) { _tally = &tally; }

    void Start() override {
        _agent = GetNode().GetComponent<Engine::NavMeshAgent>();
        _last = GetNode().Position();
    }
    void Update() override {
        const Vector3 now = GetNode().Position();
        if (_tally != nullptr) {
            _tally->Metres += Vector3::Distance(now, _last);
        }
        _last = now;
        if (!_agent || !_agent->IsOnNavMesh() || (_agent->HasPath() && !_agent->HasArrived())) {
            return;
        }
        if (_agent->HasArrived() && _tally != nullptr) {
            ++_tally->Goals;
        }
        Vector3 goal;
        if (RandomPointOnMesh(goal)) {
            _agent->SetDestination(goal);
        }
    }

private:
    Engine::WeakRef<Engine::NavMeshAgent> _agent;
    WalkTally* _tally = nullptr;
    Vector3 _last;
};

// Loads a level file and puts `count` walkers on its mesh, each a coloured post.
void BuildLevel(Engine::Scene& scene, const std::string& path, int count, WalkTally& tally) {
    Engine::SceneFiles::Load(scene, path);
    Engine::Random& random = Engine::Random::Shared();
    for (int i = 0; i < count; ++i) {
        Vector3 start;
        if (!RandomPointOnMesh(start)) {
            throw std::runtime_error("the level " + path + " has no navigation mesh to walk on");
        }
        Engine::Node& walker = scene.CreateNode("Walker " + std::to_string(i + 1));
        walker.SetPosition(start);
        Engine::Node& body = walker.CreateChild("Body");
        body.SetLocalPosition({0.0f, 0.9f, 0.0f});
        body.SetLocalScale({0.6f, 1.8f, 0.6f});
        body.AddComponent<Engine::ShapeRenderer>(
            Engine::Shape::Cylinder,
            Engine::Color{random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f)});
        auto& agent = walker.AddComponent<Engine::NavMeshAgent>();
        agent.SetSpeed(random.Range(1.5f, 2.5f));
        walker.AddComponent<Wanderer>().SetTally(tally);
    }
}

// A file named from the current folder, else a path inside the data folder.
std::string DataPath(const std::string& path) {
    return std::filesystem::is_regular_file(path) ? std::filesystem::absolute(path).string() : path;
}

} // namespace

int main(int argc, char** argv) {
    long long frames = -1;
    long long agents = 8;
    std::string screenshot;
    std::string windowScreenshot;
    std::string scenePath = DefaultScene;
    std::string levelPath;
    bool debug = false;
    CLI::App app("A small scene of the engine in a window, or one frame of it as a PNG.", "engine-demo");
    const CLI::Option* sceneOption =
        app.add_option("--scene", scenePath, "another scene file (inside the data folder, or any path)")
            ->type_name("PATH");
    const CLI::Option* levelOption =
        app.add_option("--level", levelPath,
                       "a level file in which agents walk between random points of its navigation mesh")
            ->type_name("PATH");
    CommandLine::AddWholeNumber(app, "--agents", agents, 0LL, MostAgents,
                                "how many agents walk the level (8 unless given)");
    CommandLine::AddWholeNumber(app, "--frames", frames, 0LL, MostFrames, "quits after N frames");
    app.add_option("--screenshot", screenshot, "renders one frame headless (no window, no display) to a PNG")
        ->type_name("PATH");
    app.add_option("--window-screenshot", windowScreenshot, "writes the window's last frame to a PNG at the end")
        ->type_name("PATH");
    app.add_flag("--debug", debug, "draws the debug primitives (wire boxes round the shapes, the mesh, the paths)");
    if (const std::optional<int> exitCode = CommandLine::Parse(app, argc, argv)) {
        return *exitCode;
    }
    if (sceneOption->count() > 0) {
        scenePath = DataPath(scenePath);
    }
    if (levelOption->count() > 0) {
        levelPath = DataPath(levelPath);
    }
    Engine::DebugDraw::SetEnabled(debug);
    Engine::RegisterEngineComponents();
    WalkTally tally;
    // Builds the demo's scene or level; returns the button's counter when the scene has one.
    auto build = [&](Engine::Scene& scene) -> const FillOnClick* {
        scene.CreateNode("Debug switch").AddComponent<DebugDrawSwitch>();
        if (!levelPath.empty()) {
            BuildLevel(scene, levelPath, static_cast<int>(agents), tally);
            return nullptr;
        }
        return BuildScene(scene, scenePath);
    };
    auto report = [&] {
        if (!levelPath.empty()) {
            std::printf("; %lld agents walked %.1f m and reached %d goals", agents, tally.Metres, tally.Goals);
        }
    };

    try {
        if (!screenshot.empty()) {
            // Headless: frames of fixed length on the headless driver's screen (720 x 1280).
            Engine::HeadlessDriver driver;
            Engine::Scene& scene = driver.Scenes().CreateScene("Demo");
            build(scene);
            // A level is shot with its agents under way, their paths showing.
            const long long steps = frames > 0 ? frames : (levelPath.empty() ? 1 : 120);
            for (long long i = 0; i < steps; ++i) {
                driver.Step(1.0 / 60.0);
            }
            Engine::WorldRenderer renderer;
            Engine::Bitmap image(Engine::Screen::Width(), Engine::Screen::Height());
            renderer.Render(image);
            Engine::RenderCanvases(image);
            image.SavePng(screenshot);
            std::printf("Wrote %s (%dx%d, %zu triangles) after %lld frame%s", screenshot.c_str(), image.Width(),
                        image.Height(), renderer.TrianglesDrawn(), steps, steps == 1 ? "" : "s");
            report();
            std::printf(".\n");
            return 0;
        }
        Engine::WindowDriver window;
        Engine::Scene& scene = window.Scenes().CreateScene("Demo");
        const FillOnClick* counter = build(scene);
        const long long ran = window.Run(frames);
        std::printf("Ran %lld frames in a %dx%d window", ran, Engine::Screen::Width(), Engine::Screen::Height());
        if (counter != nullptr) {
            std::printf("; the button was clicked %d times", counter->Clicks());
        }
        report();
        std::printf(".\n");
        if (!windowScreenshot.empty()) {
            // The last frame the window presented, as the player saw it.
            window.FrameImage().SavePng(windowScreenshot);
            std::printf("Wrote %s (%dx%d).\n", windowScreenshot.c_str(), window.FrameImage().Width(),
                        window.FrameImage().Height());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine-demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
