/*
 * Drives an EntityFillOpener through simulated frames and checks what it takes from the player's
 * money, what it shows and when it stops. Build wires the opener to an area, a bar and a price
 * text, and hooks a recorder onto the shelf's progress, so each change of that progress lands in
 * payments as one amount. Enter and Leave call the area's collider callbacks directly, so no
 * physics is involved, and Run lets the time pass in which the opener pays. A test has to call
 * Build first, because the pointers are null until then.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "state/ShelfState.h"
#include "support/world/WorldRig.h"
#include "ui/progressbars/ProgressBar.h"
#include "world/openable/EntityFillOpener.h"
#include "world/player/PlayerSelectableArea.h"

namespace {

using Game::GameWorld::Openable::EntityFillOpener;
using Game::Selectable::PlayerSelectableArea;

// A bar that remembers the last share it was shown.
class RecordingBar : public Zelt::UI::ProgressBars::ProgressBar {
public:
    void SetValue(float value) override { Value = value; }
    // Both ways of setting the bar end in the same field, so the tests check the share shown and
    // not which call the opener used.
    void ResetValue(float value) override { Value = value; }
    // Starts outside the range of shares from 0 to 1, so an expected 0 can only come from a call
    // that really reached the bar.
    float Value = -1.0f;
};

class EntityFillOpenerTest : public WorldRig::Fixture {
protected:
    EntityFillOpener* opener = nullptr;
    PlayerSelectableArea* area = nullptr;
    RecordingBar* bar = nullptr;
    WorldRig::RecordingText* price = nullptr;
    std::vector<double> payments;

    // The opener of shelf 2 (price 1000) with the player's money.
    void Build(double money) {
        MakeState(money);
        Engine::Node& node = scene.CreateNode("Opener");
        area = &node.CreateChild("Area").AddComponent<PlayerSelectableArea>();
        bar = &node.CreateChild("Bar").AddComponent<RecordingBar>();
        price = &node.CreateChild("Price").AddComponent<WorldRig::RecordingText>();
        opener = &node.AddComponent<EntityFillOpener>();
        SetRef(*opener, "_selectableArea", area->GetNode());
        SetRef(*opener, "_progressBar", bar->GetNode());
        SetRef(*opener, "_priceDisplay", price->GetNode());
        // Changed reports the running total, so the recorder keeps the previous total and stores
        // the difference: totals of 50, 100 and 120 become payments of 50, 50 and 20. It notes
        // whoever changes the progress, so a test's own Progress().Add counts as a payment too.
        Progress().Changed().Add([this](double current, double) {
            payments.push_back(current - _paid);
            _paid = current;
        });
        // Comes after the three references are set, since Init already has to show the price and
        // the share before any progress is made.
        opener->Init(Progress());
    }

    Zelt::Common::Progress::DoubleProgress& Progress() { return Shelf().FillOpener(); }
    Game::Core::ShelfState& Shelf() { return *business->Shelves().GetItem(2); }

    void Enter() { area->ColliderEntered(PlayerNode()); }
    void Leave() { area->ColliderExited(PlayerNode()); }

private:
    double _paid = 0.0;
};

TEST_F(EntityFillOpenerTest, ShowsThePriceStillMissingAndTheShareFromInit) {
    Build(0.0);
    EXPECT_EQ(price->Value, "1.00K");
    EXPECT_FLOAT_EQ(bar->Value, 0.0f);
    // 120 of 1000 leaves 880 to pay and fills 0.12 of the bar.
    Progress().Add(120.0);
    EXPECT_EQ(price->Value, "880");
    EXPECT_FLOAT_EQ(bar->Value, 0.12f);
}

struct PaymentCase {
    const char* Name;
    double Money;
    std::vector<double> Payments;
    double MoneyLeft;
    bool Opens;
    const char* PriceText;
};

class EntityFillOpenerPayments : public EntityFillOpenerTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(EntityFillOpenerPayments, PaysATwentiethOfThePriceAStepAfterTheFirstSecondWhileTheMoneyLasts) {
    const PaymentCase& c = GetParam();
    Build(c.Money);
    Enter();
    // Stops one frame short of the full second, the last moment at which nothing may have been
    // paid.
    Run(1.0 - WorldRig::Frame);
    EXPECT_TRUE(payments.empty()) << "nothing is paid before the first second is over";
    Run(5.0);
    // Compared exactly, which works because 50, 20 and 7.5 and their sums have exact binary
    // values.
    EXPECT_EQ(payments, c.Payments);
    EXPECT_DOUBLE_EQ(Money(), c.MoneyLeft);
    EXPECT_EQ(Shelf().IsOpen(), c.Opens);
    EXPECT_EQ(price->Value, c.PriceText);
}

INSTANTIATE_TEST_SUITE_P(
    Money, EntityFillOpenerPayments,
    ::testing::Values(PaymentCase{"Plenty", 10000.0, std::vector<double>(20, 50.0), 9000.0, true, "0"},
                      PaymentCase{"ExactPrice", 1000.0, std::vector<double>(20, 50.0), 0.0, true, "0"},
                      PaymentCase{"RunsOut", 120.0, {50.0, 50.0, 20.0}, 0.0, false, "880"},
                      PaymentCase{"LessThanOneStep", 7.5, {7.5}, 0.0, false, "992"},
                      PaymentCase{"None", 0.0, {}, 0.0, false, "1.00K"}),
    [](const ::testing::TestParamInfo<PaymentCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(EntityFillOpenerTest, StepsComeEveryTwentiethOfASecondAfterTheFirst) {
    Build(10000.0);
    Enter();
    Run(1.0);
    EXPECT_EQ(payments.size(), 1u);
    // 0.05 s is three frames and a fifth: every step takes four frames.
    Run(4 * WorldRig::Frame);
    EXPECT_EQ(payments.size(), 2u);
    // The wait starts afresh at the frame that paid. If the surplus were carried over, two waits
    // would be 6.4 frames and the third payment would already come at the seventh frame, which is
    // this one.
    Run(3 * WorldRig::Frame);
    EXPECT_EQ(payments.size(), 2u);
    Run(WorldRig::Frame);
    EXPECT_EQ(payments.size(), 3u);
}

TEST_F(EntityFillOpenerTest, LeavingStopsPayingAndAsksForASaveAndComingBackWaitsTheFirstSecondAgain) {
    Build(10000.0);
    Enter();
    Run(1.0);
    ASSERT_EQ(payments.size(), 1u);
    // A payment alone does not ask for a save; leaving the area does.
    EXPECT_FALSE(saving->IsSavingRequired());
    Leave();
    EXPECT_TRUE(saving->IsSavingRequired());
    Run(2.0);
    EXPECT_EQ(payments.size(), 1u);
    Enter();
    Run(1.0 - WorldRig::Frame);
    EXPECT_EQ(payments.size(), 1u);
    Run(WorldRig::Frame);
    EXPECT_EQ(payments.size(), 2u);
    EXPECT_DOUBLE_EQ(Progress().Current(), 100.0) << "the second visit goes on from what was paid";
}

TEST_F(EntityFillOpenerTest, AnOpenerSwitchedOffStopsPayingAndShowsTheLatestValuesWhenBack) {
    Build(10000.0);
    Enter();
    opener->SetEnabled(false);
    Run(2.0);
    EXPECT_TRUE(payments.empty());
    // Placed after the check for no payments, because the recorder would note this change as well.
    Progress().Add(500.0);
    EXPECT_EQ(price->Value, "1.00K") << "a switched-off opener does not follow the progress";
    opener->SetEnabled(true);
    // Switching on is enough to refresh the text to 1000 - 500, with no further change of the
    // progress and no frame run.
    EXPECT_EQ(price->Value, "500");
}

TEST_F(EntityFillOpenerTest, ALetGoOpenerNoLongerFollowsItsProgress) {
    Build(10000.0);
    opener->Destroy();
    Progress().Add(500.0);
    EXPECT_EQ(price->Value, "1.00K");
    Enter();
    Run(2.0);
    EXPECT_EQ(payments.size(), 1u) << "only the test's own payment";
}

} // namespace
