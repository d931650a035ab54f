// A small scene built in code, to look at the engine's world rendering.
//   engine-demo                     shows it in a window until it is closed
//   engine-demo --frames N          quits after N frames
//   engine-demo --screenshot PATH   renders one frame headless (no window, no display) to a PNG
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/window/WindowDriver.h"

namespace {

using Engine::Color;
using Engine::Shape;
using Engine::Vector3;

// Turns its node about the vertical axis.
class Spinner final : public Engine::Component {
public:
    void Update() override {
        _angle += 45.0f * Engine::Time::DeltaTime();
        GetNode().SetLocalRotation(Engine::Quaternion::Euler(0.0f, _angle, 0.0f));
    }

private:
    float _angle = 20.0f;
};

Engine::Node& AddShape(Engine::Scene& scene, const char* name, Shape shape, Color color, Vector3 position,
                       Vector3 scale) {
    Engine::Node& node = scene.CreateNode(name);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    node.AddComponent<Engine::ShapeRenderer>(shape, color);
    return node;
}

void BuildScene(Engine::Scene& scene) {
    Engine::Node& cameraNode = scene.CreateNode("Camera");
    // Looks down at 45 degrees from behind the shop floor.
    cameraNode.SetLocalPosition({0.0f, 9.0f, -9.0f});
    cameraNode.SetLocalRotation(Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    auto& camera = cameraNode.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(50.0f);
    camera.SetBackgroundColor({0.55f, 0.75f, 0.92f});

    AddShape(scene, "Floor", Shape::Disc, {0.80f, 0.78f, 0.70f}, {0.0f, 0.0f, 0.0f}, {12.0f, 1.0f, 12.0f});
    AddShape(scene, "Shelf red", Shape::Box, {0.85f, 0.20f, 0.18f}, {-2.2f, 0.75f, 2.5f}, {1.0f, 1.5f, 3.0f});
    AddShape(scene, "Shelf green", Shape::Box, {0.25f, 0.70f, 0.30f}, {2.2f, 0.5f, 3.5f}, {1.6f, 1.0f, 1.0f});
    AddShape(scene, "Counter", Shape::Box, {0.95f, 0.80f, 0.20f}, {0.0f, 0.4f, -2.5f}, {3.0f, 0.8f, 0.8f});
    AddShape(scene, "Barrel", Shape::Cylinder, {0.20f, 0.45f, 0.90f}, {-1.0f, 0.6f, 0.0f}, {1.0f, 1.2f, 1.0f});
    AddShape(scene, "Pillar", Shape::Cylinder, {0.60f, 0.35f, 0.80f}, {1.8f, 1.25f, -0.8f}, {0.6f, 2.5f, 0.6f});
    AddShape(scene, "Crate", Shape::Box, {0.95f, 0.55f, 0.20f}, {1.0f, 0.6f, 1.0f}, {1.2f, 1.2f, 1.2f})
        .AddComponent<Spinner>();
}

// A few debug primitives, so that the picture shows they work.
class DebugMarks final : public Engine::Component {
public:
    void LateUpdate() override {
        Engine::DebugDraw::WireBox({-2.2f, 0.75f, 2.5f}, {1.1f, 1.6f, 3.1f}, Color::White());
        Engine::DebugDraw::Line({-3.0f, 0.02f, -4.0f}, {3.0f, 0.02f, -4.0f}, Color::Black());
        Engine::DebugDraw::Label({1.0f, 1.5f, 1.0f}, "CRATE", Color::Black());
    }
};

bool ParseCount(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

int Usage() {
    std::fprintf(stderr, "usage: engine-demo [--frames N] [--screenshot PATH] [--debug]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long long frames = -1;
    std::string screenshot;
    bool debug = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            if (!ParseCount(argv[++i], frames)) {
                std::fprintf(stderr, "engine-demo: --frames needs a whole number, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--debug") == 0) {
            debug = true;
        } else {
            return Usage();
        }
    }
    Engine::DebugDraw::SetEnabled(debug);

    try {
        if (!screenshot.empty()) {
            // Headless: one frame of fixed length, rendered at the window's default size.
            Engine::HeadlessDriver driver;
            Engine::Scene& scene = driver.Scenes().CreateScene("Demo");
            BuildScene(scene);
            scene.CreateNode("Debug marks").AddComponent<DebugMarks>();
            driver.Step(1.0 / 60.0);
            Engine::WorldRenderer renderer;
            Engine::Bitmap image(720, 1280);
            renderer.Render(image);
            Engine::RenderCanvases(image);
            image.SavePng(screenshot);
            std::printf("Wrote %s (%dx%d, %zu triangles).\n", screenshot.c_str(), image.Width(), image.Height(),
                        renderer.TrianglesDrawn());
            return 0;
        }
        Engine::WindowDriver window;
        Engine::Scene& scene = window.Scenes().CreateScene("Demo");
        BuildScene(scene);
        scene.CreateNode("Debug marks").AddComponent<DebugMarks>();
        const long long ran = window.Run(frames);
        const Engine::Vector2Int size = window.ScreenSize();
        std::printf("Ran %lld frames in a %dx%d window.\n", ran, size.x, size.y);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine-demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
