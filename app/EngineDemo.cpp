// A small scene from a file, to look at the engine's world renderer and canvas.
//   engine-demo                     shows data/Scenes/EngineDemo.json in a window until it is closed
//   engine-demo --scene PATH        shows another scene file (inside the data folder, or any path)
//   engine-demo --frames N          quits after N frames
//   engine-demo --screenshot PATH   renders one frame headless (no window, no display) to a PNG
//   engine-demo --debug             draws the debug primitives (wire boxes round the shapes)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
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

constexpr const char* DefaultScene = "Scenes/EngineDemo.json";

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
        node = node->FindChild(path.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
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
const FillOnClick* BuildScene(Engine::Scene& scene, const std::string& path, bool debug) {
    Engine::SceneFiles::Load(scene, path);
    if (Engine::Node* crate = Find(scene, "World/Crate")) {
        crate->AddComponent<Spinner>();
    }
    if (debug) {
        scene.CreateNode("Debug marks").AddComponent<DebugMarks>();
    }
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

bool ParseCount(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

int Usage() {
    std::fprintf(stderr, "usage: engine-demo [--scene PATH] [--frames N] [--screenshot PATH] [--window-screenshot PATH] [--debug]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long long frames = -1;
    std::string screenshot;
    std::string windowScreenshot;
    std::string scenePath = DefaultScene;
    bool debug = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            if (!ParseCount(argv[++i], frames)) {
                std::fprintf(stderr, "engine-demo: --frames needs a whole number, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--window-screenshot") == 0 && i + 1 < argc) {
            windowScreenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
            scenePath = argv[++i];
            // A file named from the current folder, else a path inside the data folder.
            if (std::filesystem::is_regular_file(scenePath)) {
                scenePath = std::filesystem::absolute(scenePath).string();
            }
        } else if (std::strcmp(argv[i], "--debug") == 0) {
            debug = true;
        } else {
            return Usage();
        }
    }
    Engine::DebugDraw::SetEnabled(debug);
    Engine::RegisterEngineComponents();

    try {
        if (!screenshot.empty()) {
            // Headless: one frame of fixed length on the headless driver's screen (720 x 1280).
            Engine::HeadlessDriver driver;
            Engine::Scene& scene = driver.Scenes().CreateScene("Demo");
            BuildScene(scene, scenePath, debug);
            driver.Step(1.0 / 60.0);
            Engine::WorldRenderer renderer;
            Engine::Bitmap image(Engine::Screen::Width(), Engine::Screen::Height());
            renderer.Render(image);
            Engine::RenderCanvases(image);
            image.SavePng(screenshot);
            std::printf("Wrote %s (%dx%d, %zu triangles).\n", screenshot.c_str(), image.Width(), image.Height(),
                        renderer.TrianglesDrawn());
            return 0;
        }
        Engine::WindowDriver window;
        Engine::Scene& scene = window.Scenes().CreateScene("Demo");
        const FillOnClick* counter = BuildScene(scene, scenePath, debug);
        const long long ran = window.Run(frames);
        std::printf("Ran %lld frames in a %dx%d window", ran, Engine::Screen::Width(), Engine::Screen::Height());
        if (counter != nullptr) {
            std::printf("; the button was clicked %d times", counter->Clicks());
        }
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
