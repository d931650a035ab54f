#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "monetisation/Purchases.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"
#include "state/saving/SavingGame.h"
#include "support/TemporaryFolder.h"

namespace Game::GameWorld::Service {
class ServiceGroup;
class ServicePlace;
} // namespace Game::GameWorld::Service

namespace Game::GameWorld::Money {
class MoneyStack;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace CheckoutTests {

// Frames of 1/64 s: exact in binary, so timer sums come out without rounding.
constexpr double Frame = 1.0 / 64.0;

// data/Scenes/World/Checkout.json in a headless runtime, over a small store: products 1 and 2
// (sell prices 3 and 6 at level 1), two open shelves of them, and service place 1 (open, on
// shelf 1). The scene is read first, so that the live state counts on its timer ticker, as it
// does after the game's start-up; LoadAndInit then sets the checkout up as the world does.
class CheckoutScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the scene file (data/Scenes/World/Checkout.json unless given), builds the state from
    // `business` and sets the checkouts up; a SceneFileError from the set-up names the file.
    void LoadAndInit(const Game::Core::BusinessStateData& business = {}, const std::string& file = {});

    static Game::Core::BusinessStateData OpenPlace(double moneyOnStack = 0.0);
    // The small store's design data, for a test to change before LoadAndInit.
    static Game::Core::DesignData SmallDesign();
    // The checkout scene with each `from` text replaced by its `to`, written to a folder of the
    // test; fails the test when a `from` is not in the scene.
    std::string EditedScene(std::initializer_list<std::pair<std::string, std::string>> edits);

    // The component on the node at `path`; fails the test when it is missing.
    template <typename T>
    T& Get(const std::string& path) {
        Engine::Node* node = scene.Find(path);
        T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            ADD_FAILURE() << "the scene has no " << path;
            throw std::runtime_error("missing component");
        }
        return *component;
    }
    Engine::Node& NodeAt(const std::string& path);

    // A visitor of the game's looks carrying these products, at `position`.
    Game::Visitors::Common::Visitor& SpawnVisitor(Engine::Vector3 position, std::initializer_list<int> productIds);
    // Puts the player down there; the physics notices it at its next step.
    void MovePlayerTo(const std::string& areaPath);
    void MovePlayerAway();
    // Steps frames until `done` holds, at most `seconds`; true if it held.
    template <typename F>
    bool RunUntil(F done, double seconds) {
        const int frames = static_cast<int>(seconds / Frame);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            driver.Step(Frame);
        }
        return done();
    }
    void Run(double seconds) { driver.StepFrames(static_cast<int>(seconds / Frame + 0.5), Frame); }

    double Money() const;
    Game::Core::ServicePlaceState& PlaceState();
    int ParkedBundles();

    // Set before LoadAndInit to build the state from other design data than the small store's.
    std::optional<Game::Core::DesignData> design;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Checkout");
    std::unique_ptr<Game::Core::GameCurrency> currency;
    std::unique_ptr<Game::Core::BusinessState> business;
    std::unique_ptr<Game::Monetisation::Purchases> purchases;
    Game::Core::SavingGame* saving = nullptr;
    Game::GameWorld::Service::ServiceGroup* group = nullptr;
    Game::GameWorld::Service::ServicePlace* place = nullptr;
    Game::GameWorld::Money::MoneyStack* stack = nullptr;

private:
    std::optional<TestSupport::TemporaryFolder> _folder;
};

} // namespace CheckoutTests
