// Visitors walking the ways of a scene, to watch them in a window.
//   visitors-demo                          the test street, data/Scenes/Visitors/Street.json
//   visitors-demo --scene PATH             another scene (inside the data folder, or any path); a
//                                          scene without floors of its own is put on the
//                                          navigation test level (data/Levels/TestLevel.json)
//   visitors-demo --frames N               quits after N frames
//   visitors-demo --screenshot PATH        runs N frames (600 unless --frames says) headless and
//                                          writes the last one to a PNG, with no window
//   visitors-demo --window-screenshot PATH writes the window's last frame to a PNG
//   visitors-demo --interval SECONDS       the time between two visitors sent (0.5) in a scene
//                                          without a visitor sender of its own
//   visitors-demo --open-shelves N         in a scene with a visitor sender (the test street):
//                                          this many of the first store's shelves are open,
//                                          which sets the visitor flow (all of them)
//   visitors-demo --animations off         starts with the Animations setting off
// In the window, A switches the Animations setting.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavFloor.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/NodeReader.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "engine/window/WindowDriver.h"
#include "game/GameComponents.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"
#include "settings/SettingsBoolValue.h"
#include "state/BusinessState.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorsAnimatorHandler.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/ways/AdvancedWayGroup.h"
#include "visitors/ways/SinglePointWay.h"
#include "visitorsdemo/PlaceFeeder.h"
#include "world/flow/VisitorLoader.h"

namespace {

using Game::Visitors::Common::GlobalVisitorMovement;
using Game::Visitors::Common::Visitor;

constexpr const char* DefaultScene = "Scenes/Visitors/Street.json";
constexpr const char* TestLevel = "Levels/TestLevel.json";
constexpr long long ScreenshotFrames = 600;

struct Options {
    std::string Scene = DefaultScene;
    long long Frames = -1;
    std::string Screenshot;
    std::string WindowScreenshot;
    float Interval = 0.5f;
    // Shelves of the first store open for a scene's own sender; -1: all of them.
    int OpenShelves = -1;
    bool Animations = true;
};

// The store's state for a scene with a visitor sender of its own: the sender follows its visitor
// flow, which grows with the open shelves. It outlives the scene (declared before the driver).
struct StreetState {
    Game::Core::DesignData Design;
    std::unique_ptr<Game::Core::BusinessState> Business;

    void Build(int openShelves) {
        Design = Game::Core::DesignData::Load();
        Game::Core::BusinessStateData data;
        const int open = openShelves < 0 ? static_cast<int>(Design.Shelves.size()) : openShelves;
        for (int i = 0; i < open && i < static_cast<int>(Design.Shelves.size()); ++i) {
            Game::Core::ShelfStateData shelf;
            shelf.Id = Design.Shelves[static_cast<std::size_t>(i)].Id;
            shelf.IsOpen = true;
            data.Shelves.Content.push_back(shelf);
        }
        Business = std::make_unique<Game::Core::BusinessState>(Design, data);
    }
};

// Every look in data/Templates/Visitors/, by template name.
std::vector<std::string> VisitorTemplates() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(Engine::Resources::Root()) / "Templates" / "Visitors";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back("Visitors/" + entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Sends a visitor of a random look onto the streets every interval, the way the game's sender
// does, and restores one at every restore spot when it starts, the way the game's loader does.
class VisitorSpawner final : public Engine::Component {
public:
    void Set(std::vector<std::string> templates, float interval) {
        _interval = interval;
        for (const std::string& name : templates) {
            _pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(name), GetNode()));
        }
    }
    long long Sent() const { return _sent; }
    bool HasStreets() const { return _streets != nullptr; }
    // A visitor of a random look, taken from its pool at the position.
    Visitor& Take(Engine::Vector3 at) {
        Engine::ObjectPool& pool =
            *_pools[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(_pools.size())))];
        return *pool.Take(at, Engine::Quaternion::Identity()).GetComponent<Visitor>();
    }
    std::size_t Walking() {
        std::size_t walking = 0;
        for (auto& pool : _pools) {
            walking += pool->InstanceCount() - pool->AvailableCount();
        }
        return walking;
    }

    void Start() override {
        // A scene with the game's own sender and loader sends and restores its visitors itself.
        if (GetNode().GetScene()->FindFirst<Game::Visitors::VisitorSender>(true) != nullptr) {
            return;
        }
        _streets = GetNode().GetScene()->FindFirst<Game::Ways::AdvancedWayGroup>();
        for (std::size_t i = 0; i < GetNode().GetScene()->RootCount() && !_pools.empty(); ++i) {
            for (auto* spot : GetNode().GetScene()->Root(i).GetComponentsInChildren<Game::Ways::SinglePointWay>()) {
                spot->LoadVisitor(Take(spot->GetNode().Position()));
            }
        }
    }

    void Update() override {
        _waited += Engine::Time::DeltaTime();
        if (_streets == nullptr || _pools.empty() || _waited < _interval) {
            return;
        }
        _waited = 0.0f;
        _streets->AddVisitor(Take(_streets->GetNode().Position()));
        ++_sent;
    }

private:
    std::vector<std::unique_ptr<Engine::ObjectPool>> _pools;
    Game::Ways::AdvancedWayGroup* _streets = nullptr;
    float _interval = 0.5f;
    float _waited = 0.0f;
    long long _sent = 0;
};

// A switches the Animations setting, as the settings window's row does.
class AnimationsKey final : public Engine::Component {
public:
    void Update() override {
        if (Engine::Input::GetKeyDown(Engine::Key::A)) {
            if (auto* settings = Zelt::Settings::GameSettings::Instance()) {
                settings->Animations().Set(!settings->Animations().Value());
            }
        }
    }
};

template <typename T>
T* FindInScene(Engine::Scene& scene) {
    return scene.FindFirst<T>(true);
}

// Loads the scene and starts what the game's entry point would: the settings, the arrival
// checks, the animations handler, and the sender with the visitor looks.
VisitorSpawner& BuildScene(Engine::Scene& scene, const Options& options, StreetState& state) {
    // The settings come first: the animations handler takes the Animations flag from them.
    auto& settings = scene.CreateNode("Settings").AddComponent<Zelt::Settings::GameSettings>();
    Game::Core::GameSettingsData data;
    data.CharacterAnimations = {.IsInitialized = true, .IsAuto = false, .Value = options.Animations};
    settings.Init(data);

    Engine::SceneFiles::Load(scene, options.Scene);
    if (FindInScene<Engine::NavFloor>(scene) == nullptr) {
        const std::string level = Engine::Resources::Root() + "/" + TestLevel;
        Engine::NodeReader reader(Engine::ComponentRegistry::Shared());
        reader.ReadScene(scene, Engine::NodeReader::ReadFile(level), level);
        std::printf("The scene has no floors of its own: it stands on %s.\n", TestLevel);
    }
    auto* movement = FindInScene<GlobalVisitorMovement>(scene);
    if (movement == nullptr) {
        movement = &scene.CreateNode("Visitor movement").AddComponent<GlobalVisitorMovement>();
    }
    movement->Init();
    // The game's own visitor flow: the sender follows the store's flow from its first frame, and
    // the loader puts visitors back on the streets at once, as after a restart.
    if (FindInScene<Game::Visitors::VisitorSender>(scene) != nullptr) {
        state.Build(options.OpenShelves);
        std::printf("The scene sends its own visitors: %.1f a minute.\n", state.Business->VisitorFlow().Value());
        if (auto* loader = FindInScene<Game::Visitors::VisitorLoader>(scene)) {
            loader->Init();
        }
    }
    if (FindInScene<Game::Visitors::Common::VisitorsAnimatorHandler>(scene) == nullptr) {
        scene.CreateNode("Animations").AddComponent<Game::Visitors::Common::VisitorsAnimatorHandler>();
    }
    scene.CreateNode("Animations key").AddComponent<AnimationsKey>();
    auto& spawner = scene.CreateNode("Visitors").AddComponent<VisitorSpawner>();
    const std::vector<std::string> templates = VisitorTemplates();
    if (templates.empty()) {
        std::fprintf(stderr, "visitors-demo: no visitor templates in %s/Templates/Visitors.\n",
                     Engine::Resources::Root().c_str());
    }
    spawner.Set(templates, options.Interval);
    // Queues, rest, inspection and wait places get visitors from the door and give them back.
    if (!templates.empty()) {
        auto& feeder = scene.CreateNode("Place feeder").AddComponent<VisitorsDemo::PlaceFeeder>();
        if (feeder.Set([&spawner](Engine::Vector3 at) -> Visitor& { return spawner.Take(at); }, 1.0f, 2.5f)) {
            std::printf("Visitors are sent from the door to the scene's places.\n");
        }
    }
    return spawner;
}

// The most frames the frame loops count, and the slowest visitor stream worth watching.
constexpr long long MostFrames = 2147483647;
constexpr float ShortestInterval = 0.01f;
constexpr float LongestInterval = 3600.0f;
constexpr int MostShelves = 1000;

// Reads the command line; returns an exit code when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app("Visitors walking the ways of a scene, in a window or headless to a PNG.", "visitors-demo");
    const CLI::Option* scene =
        app.add_option("--scene", options.Scene, "another scene (inside the data folder, or any path)")
            ->type_name("PATH");
    CommandLine::AddWholeNumber(app, "--frames", options.Frames, 0LL, MostFrames, "quits after N frames");
    app.add_option("--screenshot", options.Screenshot,
                   "runs N frames (600 unless --frames says) headless and writes the last one to a PNG")
        ->type_name("PATH");
    app.add_option("--window-screenshot", options.WindowScreenshot, "writes the window's last frame to a PNG")
        ->type_name("PATH");
    CommandLine::AddNumber(app, "--interval", options.Interval, ShortestInterval, LongestInterval,
                           "the time between two visitors sent (0.5), without a sender in the scene");
    CommandLine::AddWholeNumber(app, "--open-shelves", options.OpenShelves, 0, MostShelves,
                                "shelves of the first store open, which sets the flow of a scene's own sender (all)");
    std::string animations = "on";
    app.add_option("--animations", animations, "starts with the Animations setting on or off")
        ->type_name("on|off")
        ->check(CLI::IsMember({"on", "off"}));
    if (const std::optional<int> exitCode = CommandLine::Parse(app, argc, argv)) {
        return exitCode;
    }
    // A file named from the current folder, else a path inside the data folder.
    if (scene->count() > 0 && std::filesystem::is_regular_file(options.Scene)) {
        options.Scene = std::filesystem::absolute(options.Scene).string();
    }
    options.Animations = animations == "on";
    return std::nullopt;
}

void Report(long long frames, VisitorSpawner& spawner) {
    Engine::Scene& scene = *spawner.GetNode().GetScene();
    long long sent = spawner.Sent();
    std::size_t walking = spawner.Walking();
    if (auto* sender = FindInScene<Game::Visitors::VisitorSender>(scene)) {
        sent += sender->SentCount();
    }
    if (auto* creator = FindInScene<Game::Visitors::VisitorCreator>(scene)) {
        walking += creator->ActiveCount();
    }
    std::printf("Ran %lld frames (%.1f s of game time): %lld visitors sent, %zu on the streets now.\n", frames,
                Engine::Time::TimeSinceStart(), sent, walking);
    if (const auto* feeder = spawner.GetNode().GetScene()->FindFirst<VisitorsDemo::PlaceFeeder>()) {
        std::printf("The places took %lld visitors from the door and served %lld at their heads.\n", feeder->Sent(),
                    feeder->Served());
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> exitCode = ParseOptions(argc, argv, options)) {
        return *exitCode;
    }
    Zelt::RegisterGameComponents();

    try {
        // Before the drivers: the scenes' senders follow it until they are gone.
        StreetState state;
        if (!options.Screenshot.empty()) {
            // Headless: fixed frames on the headless driver's screen (720 x 1280).
            Engine::HeadlessDriver driver;
            Engine::Scene& scene = driver.Scenes().CreateScene("Visitors");
            VisitorSpawner& spawner = BuildScene(scene, options, state);
            const long long frames = options.Frames >= 0 ? options.Frames : ScreenshotFrames;
            driver.StepFrames(static_cast<int>(std::max(1LL, frames)));
            Engine::WorldRenderer renderer;
            Engine::Bitmap image(Engine::Screen::Width(), Engine::Screen::Height());
            renderer.Render(image);
            image.SavePng(options.Screenshot);
            Report(frames, spawner);
            std::printf("Wrote %s (%dx%d, %zu triangles).\n", options.Screenshot.c_str(), image.Width(), image.Height(),
                        renderer.TrianglesDrawn());
            return 0;
        }
        Engine::WindowDriver window(Engine::WindowSettings{.Title = "Grocer: visitors"});
        Engine::Scene& scene = window.Scenes().CreateScene("Visitors");
        VisitorSpawner& spawner = BuildScene(scene, options, state);
        const long long ran = window.Run(options.Frames);
        Report(ran, spawner);
        if (!options.WindowScreenshot.empty()) {
            window.FrameImage().SavePng(options.WindowScreenshot);
            std::printf("Wrote %s (%dx%d).\n", options.WindowScreenshot.c_str(), window.FrameImage().Width(),
                        window.FrameImage().Height());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "visitors-demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
