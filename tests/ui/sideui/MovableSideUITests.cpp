/*
 * Drives the two side panel movers in a test scene and checks where they put a panel when shown
 * and hidden, when its node is switched off, and what becomes of a slide that a later call
 * interrupts. A test gets its mover from MakeMover, calls Show, Hide or SetActive, lets time pass
 * and then reads the panel's rect. Callbacks given to Show and Hide append to one shared list, so
 * that list tells which slides ran to their end and in what order.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/ui/WidgetRig.h"
#include "ui/sideui/MovableSideUIAxisX.h"
#include "ui/sideui/MovableSideUIAxisY.h"

namespace {

using Zelt::UI::SideUI::MovableSideUIAxisX;
using Zelt::UI::SideUI::MovableSideUIAxisY;

class SidePanels : public WidgetRig::Fixture {
protected:
    // Labels left by the Note callbacks, in the order in which they ran; a label that is missing
    // means its slide never finished.
    std::vector<std::string> done;

    // A woken mover of type M on a node of its own, sliding a 300 x 200 panel at (x, y).
    template <typename M>
    M& MakeMover(const char* moveType, int offset = 0, float x = 0, float y = 0, bool alwaysActive = false) {
        // The node stays dormant while the fields are written, and Wake comes last, so the mover
        // starts with its final panel, type, offset and move time.
        Engine::Node& node = Dormant(std::string("Mover ") + moveType);
        AddRect(node.CreateChild("Panel"), {x, y, 300, 200});
        auto& mover = node.AddComponent<M>();
        Set(mover, "_sideUI", "./Panel");
        Set(mover, "_moveType", moveType);
        Set(mover, "_offset", offset);
        Set(mover, "_moveTime", 0.25);
        if (alwaysActive) {
            Set(mover, "_isAlwaysActive", true);
        }
        Wake(node);
        return mover;
    }
    // Relies on the child name that MakeMover uses; both lookups are dereferenced unchecked, so
    // the mover's node must have a "Panel" child with a rect.
    static Engine::RectTransform& PanelOf(const Engine::Component& mover) {
        return *mover.GetNode().Find("Panel")->GetComponent<Engine::RectTransform>();
    }
    std::function<void()> Note(std::string what) {
        // The label is captured by value because the callback runs long after Note has returned.
        return [this, what] { done.push_back(what); };
    }
};

TEST_F(SidePanels, AxisXHidesOnePanelWidthAwayOnTheSideOfItsType) {
    struct Case {
        const char* Type;
        float Hidden;
    };
    const Case cases[] = {{"Left", 300}, {"Right", -300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        auto& mover = MakeMover<MovableSideUIAxisX>(c.Type);
        // PositionMoving is not a point on the screen: its x is the shown coordinate and its y the
        // hidden one, both along the mover's axis. For a 300 wide panel at x = 0, "Left" gives 0 +
        // 300 and "Right" gives 0 - 300.
        EXPECT_EQ(mover.PositionMoving(), Engine::Vector2(0, c.Hidden)) << "shown at 0, hidden a width away";
        Engine::DestroyImmediate(mover.GetNode());
    }
}

TEST_F(SidePanels, AxisXSlidesOutThenHidesThePanelAndSlidesBackIn) {
    auto& mover = MakeMover<MovableSideUIAxisX>("Left");
    Engine::RectTransform& panel = PanelOf(mover);
    mover.Hide(Note("hidden"));
    // Half of the 0.25 s move time. Only the bounds are checked, so the test does not depend on
    // the easing curve.
    Run(0.125);
    EXPECT_GT(panel.AnchoredPosition().x, 0);
    EXPECT_LT(panel.AnchoredPosition().x, 300);
    EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "shown while it slides";
    EXPECT_TRUE(done.empty());
    Run(0.125);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 300);
    EXPECT_FALSE(panel.GetNode().ActiveSelf()) << "hidden once out of sight";
    EXPECT_EQ(done, std::vector<std::string>{"hidden"});

    mover.Show(Note("shown"));
    // No time has passed since Show, so the call itself must have switched the node back on.
    EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "shown before it slides in";
    Run(0.25);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 0);
    EXPECT_EQ(done, (std::vector<std::string>{"hidden", "shown"}));
}

TEST_F(SidePanels, AxisXPlacesAtOnceAndAnAlwaysActivePanelStaysShown) {
    auto& mover = MakeMover<MovableSideUIAxisX>("Right", 0, 0, 0, true);
    Engine::RectTransform& panel = PanelOf(mover);
    mover.Hide();
    Run(0.25);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, -300);
    EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "always active: never hidden";

    mover.Show(Note("interrupted"));
    // One step leaves the slide to 0 unfinished, so that SetActive has something to interrupt.
    Step();
    mover.SetActive(false);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, -300) << "SetActive places at once";
    EXPECT_TRUE(mover.GetNode().ActiveSelf()) << "always active keeps the node shown";
    // Twice the move time: a slide that was still alive would have reached 0 and noted
    // "interrupted" by now.
    Run(0.5);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, -300) << "the slide it interrupted must not go on";
    EXPECT_TRUE(done.empty()) << "an interrupted slide drops its callback";

    auto& plain = MakeMover<MovableSideUIAxisX>("Left");
    // SetActive switches the mover's own node, whereas Hide above switched the panel's node.
    plain.SetActive(false);
    EXPECT_FALSE(plain.GetNode().ActiveSelf());
    plain.SetActive(true);
    EXPECT_TRUE(plain.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(PanelOf(plain).AnchoredPosition().x, 0);
}

TEST_F(SidePanels, AxisYStartsHiddenAndShowsItsOffsetOrItsHeightAway) {
    struct Case {
        const char* Type;
        int Offset;
        float Shown;
    };
    // Created at y = -200: that is the hidden position.
    const Case cases[] = {{"Up", 0, 0}, {"Up", 150, -50}, {"Down", 0, -400}, {"Right", -150, -350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Offset);
        auto& mover = MakeMover<MovableSideUIAxisY>(c.Type, c.Offset, 10, -200);
        EXPECT_EQ(mover.PositionMoving(), Engine::Vector2(c.Shown, -200));
        Engine::DestroyImmediate(mover.GetNode());
    }
}

TEST_F(SidePanels, AxisYSlidesAfterAShortDelayAndThenCallsBack) {
    auto& mover = MakeMover<MovableSideUIAxisY>("Up", 0, 10, -200);
    Engine::RectTransform& panel = PanelOf(mover);
    mover.Show(Note("shown"));
    Run(0.04);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, -200) << "nothing moves for the first 0.05 s";
    // Together with the 0.04 s above this makes 0.3 s, which is the 0.05 s delay plus the 0.25 s
    // move time.
    Run(0.26);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 10) << "only Y moves";
    EXPECT_EQ(done, std::vector<std::string>{"shown"});

    mover.Hide(Note("hidden"));
    // Past the delay but only 0.05 s into the slide, so Show meets a Hide that is still running
    // and whose callback must be dropped.
    Run(0.1);
    mover.Show(Note("shown again"));
    Run(0.3);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 0) << "a new slide replaces the running one";
    EXPECT_EQ(done, (std::vector<std::string>{"shown", "shown again"}));
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
}

} // namespace
