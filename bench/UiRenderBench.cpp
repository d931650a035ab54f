#include <array>
#include <benchmark/benchmark.h>
#include <string>

#include "AllocationCounter.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Bitmap.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Color;

Engine::RectTransform& AddRect(Engine::Node& parent, float x, float y, float width, float height) {
    auto& rect = parent.CreateChild("Element").AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    return rect;
}

// A shop window's worth of interface, 300 elements on a 1080 x 1920 reference canvas: rows of
// cards, each a panel, an icon sprite, a progress bar (horizontal or radial fill) and two labels
// in the game's languages, half of the rows inside a clipping list.
void BuildUi(Engine::Scene& scene) {
    Engine::Node& canvasNode = scene.CreateNode("Canvas");
    canvasNode.AddComponent<Engine::RectTransform>();
    canvasNode.AddComponent<Engine::Canvas>().SetReferenceResolution({1080.0f, 1920.0f});
    Engine::RectTransform& list = AddRect(canvasNode, 0, 0, 1080, 960);
    list.GetNode().AddComponent<Engine::RectMask>();

    const std::array<const char*, 10> labels = {
        "Upgrade shelf",  "Regal verbessern",    "Melhorar prateleira", "Улучшить полку", "Mejorar estante",
        "Tingkatkan rak", "Améliorer l'étagère", "Ulepsz półkę",        "Rafı geliştir",  "Migliora scaffale",
    };
    const std::array<const char*, 3> sprites = {"Sprites/RoundedRect", "Sprites/Coin", "Sprites/Circle"};
    int elements = 0;
    for (int card = 0; elements < 300; ++card) {
        const int column = card % 3;
        const int row = card / 3;
        const float x = 20.0f + static_cast<float>(column) * 353.0f;
        const float y = 1800.0f - static_cast<float>(row) * 90.0f;
        Engine::Node& parent = y < 960.0f ? list.GetNode() : canvasNode;
        auto& panel = AddRect(parent, x, y - 80.0f, 340.0f, 84.0f).GetNode().AddComponent<Engine::Image>();
        panel.SetSprite("Sprites/RoundedRect");
        panel.SetColor({0.15f, 0.17f, 0.25f, 0.85f});
        auto& icon = AddRect(parent, x + 6.0f, y - 74.0f, 72.0f, 72.0f).GetNode().AddComponent<Engine::Image>();
        icon.SetSprite(sprites[static_cast<std::size_t>(card) % sprites.size()]);
        auto& bar = AddRect(parent, x + 90.0f, y - 74.0f, 240.0f, 16.0f).GetNode().AddComponent<Engine::Image>();
        bar.SetType(Engine::Image::Type::Filled);
        bar.SetFillMethod(card % 2 == 0 ? Engine::Image::FillMethod::Horizontal : Engine::Image::FillMethod::Radial360);
        bar.SetFillAmount(0.1f + 0.08f * static_cast<float>(card % 10));
        bar.SetColor({0.2f, 0.85f, 0.3f});
        auto& title = AddRect(parent, x + 90.0f, y - 50.0f, 240.0f, 40.0f).GetNode().AddComponent<Engine::Text>();
        title.SetText(labels[static_cast<std::size_t>(card) % labels.size()]);
        title.SetFontSize(30.0f);
        auto& price = AddRect(parent, x + 220.0f, y - 80.0f, 110.0f, 30.0f).GetNode().AddComponent<Engine::Text>();
        price.SetText(std::to_string(125 * (card + 1)) + "K");
        price.SetFontSize(24.0f);
        price.SetGradientPreset("Gold");
        price.SetAlignment(Engine::TextAnchor::MiddleRight);
        elements += 5;
    }
}

// One headless frame of the interface drawn over a cleared 720 x 1280 frame buffer: the draw
// list is built (layout included) and rasterised. Once the sprites and text lines have been
// seen, a frame must allocate nothing.
void UiRender300Elements(benchmark::State& state) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    BuildUi(scene);
    driver.Step();
    Engine::Bitmap frame(720, 1280);
    const Engine::Rgba8 background{140, 190, 235, 255};
    for (int i = 0; i < 2; ++i) {
        frame.Fill(background);
        Engine::RenderCanvases(frame); // warm up: pictures, fonts, text lines, draw list storage
    }
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            frame.Fill(background);
            Engine::RenderCanvases(frame);
            benchmark::DoNotOptimize(frame.Data());
        }
    }
}
BENCHMARK(UiRender300Elements)->Unit(benchmark::kMillisecond);

} // namespace
