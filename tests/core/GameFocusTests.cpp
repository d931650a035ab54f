/*
 * Hands sequences of integer focus reports to the focus component and checks which changes it
 * announces and what state it ends in. Only the value 1 means focused, and a report that leaves
 * the state as it was is silent. The state and the event are static, so each test relies on the
 * previous one having restored the focused state.
 */
#include <gtest/gtest.h>
#include <vector>

#include "core/GameFocus.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

namespace {

using Zelt::GameFocus;

struct FocusCase {
    const char* name;
    std::vector<int> reports; // the values handed to SetFocus, in order
    std::vector<bool> raised; // what Changed is expected to carry
    bool finallyActive;
};

// In {0, 2, -1, 7} the first 0 switches the state to false and raises one event; the other three
// find it false already, so raised holds a single false.
const FocusCase FocusCases[] = {
    {"FocusedTwiceRaisesNothing", {1, 1}, {}, true},
    {"TwoMeansNotFocused", {2}, {false}, false},
    {"ZeroMeansNotFocused", {0}, {false}, false},
    {"AnyValueButOneMeansNotFocused", {0, 2, -1, 7}, {false}, false},
    {"LostAndRegained", {2, 2, 1, 1}, {false, true}, true},
};

class GameFocusReports : public ::testing::TestWithParam<FocusCase> {
protected:
    void SetUp() override {
        focus = &driver.Scenes().CreateScene("Scene").CreateNode("Focus").AddComponent<GameFocus>();
        handle = GameFocus::Changed().Add([this](bool active) { raised.push_back(active); });
    }
    void TearDown() override {
        // IsActive and Changed are static: leave them as the next test expects them.
        GameFocus::Changed().Remove(handle);
        // Done after the handler is removed, so restoring the state is not recorded as a change.
        focus->SetFocus(1);
    }

    Engine::HeadlessDriver driver;
    GameFocus* focus = nullptr;
    Engine::EventHandle handle;
    std::vector<bool> raised;
};

TEST_P(GameFocusReports, ChangedIsRaisedOnlyWhenIsActiveChanges) {
    const FocusCase& focusCase = GetParam();
    // An assertion that stops the test, since a state left unfocused by another test would make
    // every expected list wrong.
    ASSERT_TRUE(GameFocus::IsActive()) << "the game starts focused";
    for (int report : focusCase.reports) {
        focus->SetFocus(report);
    }
    EXPECT_EQ(raised, focusCase.raised);
    EXPECT_EQ(GameFocus::IsActive(), focusCase.finallyActive);
}

INSTANTIATE_TEST_SUITE_P(Reports, GameFocusReports, ::testing::ValuesIn(FocusCases),
                         [](const ::testing::TestParamInfo<FocusCase>& testInfo) { return testInfo.param.name; });

} // namespace
