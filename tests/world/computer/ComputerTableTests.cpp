/*
 * Checks that standing in a desk's area for a quarter of a second raises one selection, and that a
 * handler turns this selection into an open window. Entering and leaving are fed straight to the
 * area, while the driver steps frames so that the timer behind the wait advances. The fixture
 * counts selections itself, which lets the tests tell the table's event apart from the handler's
 * reaction to it.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/FieldCodec.h"
#include "game/GameComponents.h"
#include "time/timer/TimerTicker.h"
#include "ui/windows/Window.h"
#include "ui/windows/animations/InstantWindowAnimation.h"
#include "world/computer/ComputerTable.h"
#include "world/handlers/ComputerSelectionHandler.h"
#include "world/player/PlayerSelectableArea.h"

namespace {

using Game::GameWorld::Computer::ComputerTable;
using Game::Handlers::ComputerSelectionHandler;
using Game::Selectable::PlayerSelectableArea;

// A power of two, so frame times add up without rounding: 0.25 s is exactly 16 frames.
constexpr double Frame = 1.0 / 64.0;

// A desk with its area, a handler that opens a window, and the ticker running at every frame.
class ComputerDesk : public ::testing::Test {
protected:
    void SetUp() override {
        Zelt::RegisterGameComponents();
        scene.CreateNode("Ticker").AddComponent<Zelt::Time::Timer::TimerTicker>(0.0f).SetActive(true);
        Engine::Node& desk = scene.CreateNode("Desk");
        // The desk stays inactive until its components and their references are in place, so
        // nothing wakes up half wired.
        desk.SetActive(false);
        area = &desk.AddComponent<PlayerSelectableArea>();
        table = &desk.AddComponent<ComputerTable>();
        // The path "." names the desk itself, which carries the area as well as the table.
        Engine::FieldAccess::Set(*table, "_selectableArea", ".");
        Engine::Node& shop = scene.CreateNode("Shop window");
        shop.AddComponent<Zelt::UI::Windows::Animations::InstantWindowAnimation>();
        window = &shop.AddComponent<Zelt::UI::Windows::Window>();
        auto& handler = desk.AddComponent<ComputerSelectionHandler>();
        Engine::FieldAccess::Set(handler, "_computerTable", ".");
        Engine::FieldAccess::Set(handler, "_shopWindow", Engine::FieldCodec::PathOf(shop));
        desk.SetActive(true);
        driver.Step(Frame);
        selected = table->Selected().Add([this] { ++selections; });
    }
    // The callback captures the fixture, so it is taken off before the fixture's members go away.
    void TearDown() override { table->Selected().Remove(selected); }

    void Stand(double seconds) {
        area->ColliderEntered(scene.CreateNode("Someone"));
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 0.234375 s gives 15
        // frames, 3 s gives 192.
        driver.StepFrames(static_cast<int>(seconds / Frame + 0.5), Frame);
        area->ColliderExited(*scene.Find("Someone"));
    }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Desk");
    PlayerSelectableArea* area = nullptr;
    ComputerTable* table = nullptr;
    Zelt::UI::Windows::Window* window = nullptr;
    Engine::EventHandle selected;
    int selections = 0;
};

TEST_F(ComputerDesk, StandingAQuarterOfASecondOpensTheWindowOnceAndLessDoesNothing) {
    struct Case {
        double Seconds;
        int Selections;
    };
    // 15 frames are one short of the wait and 16 just reach it. The 3 s row shows that standing on
    // does not select a second time.
    const Case cases[] = {{0.125, 0}, {0.234375, 0}, {0.25, 1}, {3.0, 1}};
    for (const Case& c : cases) {
        selections = 0;
        window->InstanceClose();
        Stand(c.Seconds);
        EXPECT_EQ(selections, c.Selections) << "standing " << c.Seconds << " s";
        EXPECT_EQ(window->State() == Zelt::UI::Windows::StateWindow::Open, c.Selections > 0)
            << "standing " << c.Seconds << " s";
    }
}

TEST_F(ComputerDesk, AStepOffRestartsTheWaitFromTheBeginning) {
    // 12 frames each: together 24, more than the 16 needed, so a wait that carried over would
    // select here.
    Stand(0.1875);
    Stand(0.1875);
    EXPECT_EQ(selections, 0) << "two short stays do not add up";
}

TEST_F(ComputerDesk, ADisabledHandlerOpensNothing) {
    scene.Find("Desk")->GetComponent<ComputerSelectionHandler>()->SetEnabled(false);
    Stand(0.5);
    // The table still raises its event; only the handler's answer to it is missing.
    EXPECT_EQ(selections, 1);
    EXPECT_NE(window->State(), Zelt::UI::Windows::StateWindow::Open);
}

} // namespace
