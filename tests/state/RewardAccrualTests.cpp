// Paying rewards into the loaded game, and the money bonus priced by the store's income.
#include <gtest/gtest.h>

#include "monetisation/MoneyBonus.h"
#include "monetisation/Purchases.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/GameTestSupport.h"

namespace {

using namespace Game::Core;
using Game::Monetisation::RewardAccrual;
using Game::Monetisation::RewardType;

// The base class supplies the game runs; this name only groups the tests.
class RewardAccrualTest : public GameTest::GameTestBase {};

TEST_F(RewardAccrualTest, AccruePaysEachRewardTypeIntoTheGame) {
    // Each case states the expected value of every target, so a reward paid into the wrong place
    // fails as well as one that is missing.
    struct Case {
        const char* Name;
        RewardType Type;
        double Reward;
        double Money;
        int Gems;
        int Coupons;
        bool AdsRemoved;
    };
    const Case cases[] = {
        {"nothing", RewardType::Null, 5.0, 0.0, 0, 0, false},
        {"money as it is", RewardType::SoftCurrency, 2.5, 2.5, 0, 0, false},
        {"gems truncated", RewardType::HardCurrency, 2.9, 0.0, 2, 0, false},
        {"coupons truncated", RewardType::AdsCoupons, 3.7, 0.0, 0, 3, false},
        {"ad removal ignores the amount", RewardType::DisablingAds, 17.0, 0.0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps rewards from adding up, so the expected amounts are
        // totals and not differences.
        std::unique_ptr<GameTest::GameRun> run = StartLoaded();
        GameInfo& info = run->Info();
        Game::Monetisation::Purchases& purchases = info.Purchases();
        int purchased = 0;
        // The handler captures a local of this loop pass, and so does the game it is added to;
        // both are gone before the next case.
        purchases.Purchased().Add([&] { ++purchased; });

        RewardAccrual::Instance()->Accrue(c.Type, c.Reward);

        EXPECT_EQ(info.World().Currency().Money().Value(), c.Money) << c.Name;
        EXPECT_EQ(info.World().Currency().Gems().Value(), c.Gems) << c.Name;
        EXPECT_EQ(purchases.DisabledAds().AdsCoupons().Value(), c.Coupons) << c.Name;
        EXPECT_EQ(purchases.DisabledAds().IsPurchased(), c.AdsRemoved) << c.Name;
        EXPECT_EQ(purchased, c.AdsRemoved ? 1 : 0) << c.Name << ": only ad removal counts as a purchase";
        EXPECT_EQ(purchases.PurchaseCounter().Value(), c.AdsRemoved ? 1 : 0) << c.Name;
    }
}

TEST_F(RewardAccrualTest, MoneyBonusIsPricedFromTheStoreOnceTheGameIsLoaded) {
    GameTest::GameRun run;
    // Woken before the load: it waits for Loaded.
    RewardAccrual& accrual = run.Scene().CreateNode("Rewards").AddComponent<RewardAccrual>();
    EXPECT_EQ(accrual.MoneyProfitCalculator(), nullptr) << "no calculator before the game state exists";
    // Before the load there is nowhere to pay the reward, so the call throws instead of dropping
    // it silently.
    EXPECT_THROW(accrual.Accrue(RewardType::SoftCurrency, 1.0), Engine::InvalidOperationError);

    // Init raises Loaded before it returns, so the calculator can be checked without stepping a
    // frame.
    run.Info().Init(SaveLoadDataConvertor::GetDefaultData());
    ASSERT_NE(accrual.MoneyProfitCalculator(), nullptr) << "the calculator is built on Loaded";
    Game::Monetisation::MoneyBonus& bonus = run.Info().Purchases().AdsBonuses().MoneyBonus();
    EXPECT_EQ(bonus.ProfitCalculator(), accrual.MoneyProfitCalculator()) << "the bonus is priced by it";

    BusinessState& business = run.Info().World().Business();
    // Income per minute is the average price times the visitor flow: a price of 10 and a flow of
    // 17.5 would give 175, and a bonus between 525 and 700.
    const double perMinute = business.Products().AveragePrice().Value() * business.VisitorFlow().Value();
    // Read once and kept, so that both limits are checked against the same reward.
    const double reward = bonus.GetReward();
    EXPECT_GE(reward, perMinute * 3.0) << "between three and four minutes of income";
    EXPECT_LE(reward, perMinute * 4.0) << "between three and four minutes of income";
    accrual.Rebuild();
    // The calculator is fetched again after Rebuild instead of using a pointer taken before it.
    EXPECT_EQ(accrual.MoneyProfitCalculator()->Calculate(2.0), perMinute * 2.0);
}

} // namespace
