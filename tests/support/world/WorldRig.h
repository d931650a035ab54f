#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/monocache/GlobalUpdate.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/FieldCodec.h"
#include "game/GameComponents.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"
#include "state/saving/SavingGame.h"
#include "support/ui/WidgetRig.h"
#include "time/timer/TimerTicker.h"
#include "ui/progressbars/ProgressBar.h"
#include "world/player/Player.h"

namespace WorldRig {

// Frames of 1/64 s: exact in binary, so timer sums come out without rounding.
constexpr double Frame = 1.0 / 64.0;

using WidgetRig::RecordingText;

// A bar that remembers the last share it was shown.
class RecordingBar : public Zelt::UI::ProgressBars::ProgressBar {
public:
    void SetValue(float value) override { Value = value; }
    void ResetValue(float value) override { Value = value; }
    float Value = -1.0f;
};

// A small store of in-memory design data: products 1 and 2 (prestige 1 and 2 at level 1),
// shelves 1 (product 1, open), 2 (product 2, price 1000) and 3 (product 1, price 80, prestige 3).
inline Game::Core::DesignData SmallDesign() {
    Game::Core::DesignData design;
    for (int id = 1; id <= 2; ++id) {
        Game::Core::ProductConfig product;
        product.Id = id;
        product.Name = "Product " + std::to_string(id);
        product.SellPrice = 3.0 * id;
        product.IncreaseSellPrice = 1.0;
        product.Prestige = id;
        product.IncreasePrestige = 1;
        product.Upgradable.UpgradePrice = 10.0;
        product.Upgradable.CoefPrice = 1.2;
        product.Upgradable.StartLevel = 0;
        product.Upgradable.MaximumLevel = 10;
        design.Products.push_back(product);
    }
    design.Shelves.push_back({.Id = 1, .ProductId = 1, .OpenPrice = 0.0, .RequiredPrestige = 0});
    design.Shelves.push_back({.Id = 2, .ProductId = 2, .OpenPrice = 1000.0, .RequiredPrestige = 0});
    design.Shelves.push_back({.Id = 3, .ProductId = 1, .OpenPrice = 80.0, .RequiredPrestige = 3});
    return design;
}

// A headless world without the start-up: the ticker running, the money and the store state as
// plain objects, the save scheduler at its first frame (no game loaded, so a request stays
// visible in IsSavingRequired), and helpers that set designer fields by name as files do.
class Fixture : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    std::unique_ptr<Game::Core::GameCurrency> currency;
    std::unique_ptr<Game::Core::BusinessState> business;
    Zelt::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Core::SavingGame* saving = nullptr;

    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        Zelt::RegisterGameComponents();
        scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
        // The ticker refreshes at every frame, so each frame's time reaches the timers at once.
        ticker = &scene.CreateNode("Ticker").AddComponent<Zelt::Time::Timer::TimerTicker>(0.0f);
        ticker->SetActive(true);
        saving = &scene.CreateNode("Saving").AddComponent<Game::Core::SavingGame>();
        driver.Step(Frame);
    }

    void TearDown() override {
        // Scene components go before the state they follow, as when the scene is unloaded first.
        driver.Scenes().UnloadAll();
        business.reset();
        currency.reset();
        Engine::Resources::SetRoot(_previousRoot);
    }

    void MakeState(double money, const Game::Core::BusinessStateData& data = {},
                   const Game::Core::DesignData& design = SmallDesign()) {
        Game::Core::GameCurrencyStateData currencyData;
        currencyData.Money = Zelt::ScientificNotation::ScientificNotationData(money);
        currency = std::make_unique<Game::Core::GameCurrency>(currencyData);
        _design = design;
        business = std::make_unique<Game::Core::BusinessState>(_design, data);
    }

    double Money() const { return currency->Money().Value(); }

    // Steps frames until `seconds` of game time have passed (a whole number of frames).
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / Frame + 0.5);
        driver.StepFrames(frames, Frame);
    }

    Engine::Node& PlayerNode() {
        if (_player == nullptr) {
            _player = &scene.CreateNode("Player");
            _player->AddComponent<Game::GameWorld::Player>();
        }
        return *_player;
    }

    static void Set(Engine::Component& component, const char* field, const Engine::DataValue& value) {
        Engine::FieldAccess::Set(component, field, value);
    }
    static void SetRef(Engine::Component& component, const char* field, const Engine::Node& target) {
        Set(component, field, Engine::FieldCodec::PathOf(target));
    }
    static void SetRefs(Engine::Component& component, const char* field,
                        const std::vector<const Engine::Node*>& targets) {
        std::vector<Engine::DataValue> paths;
        for (const Engine::Node* target : targets) {
            paths.emplace_back(Engine::FieldCodec::PathOf(*target));
        }
        Set(component, field, Engine::DataValue::Array(std::move(paths)));
    }

private:
    std::string _previousRoot;
    Game::Core::DesignData _design;
    Engine::Node* _player = nullptr;
};

} // namespace WorldRig
