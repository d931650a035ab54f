/*
 * Checks the rules that interaction points and places share: when their open and busy flags raise
 * events, in what order a leaving visitor is reported, and how long interactions last. ProbePoint
 * and ProbePlace supply the virtual methods and make protected members of the bases public through
 * using declarations, so the tests can call them directly. EventLog turns events from several
 * sources into one list of text lines, which lets a test compare their order in a single
 * assertion. The fixture gives each test its own driver and scene, but the base interaction time
 * is shared by the process and has to be put back.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "game/GameComponents.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/EmptyInteractionPlace.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "visitors/interactable/common/InteractionPoint.h"

namespace {

using Game::Interactable::Common::EmptyInteractionPlace;
using Game::Interactable::Common::InteractionPlace;
using Game::Interactable::Common::InteractionPoint;
using Game::Visitors::Common::Visitor;

// The smallest point that keeps the contract, opening up what the base leaves to derived points.
class ProbePoint : public InteractionPoint {
public:
    // Until this has run the point is closed, and TryAddVisitor refuses everyone.
    void Init() override { SetIsOpen(true); }
    bool TryAddVisitor(Visitor& visitor) override {
        // Both conditions are needed: a point that is open but already taken must refuse as well.
        if (!IsOpen() || IsBusy()) {
            return false;
        }
        // The flag changes before the visitor is stored, so a BusyChanged listener runs before
        // GetVisitor gives the new visitor.
        SetIsBusy(true);
        SetVisitor(&visitor);
        return true;
    }
    // A restored visitor is taken under the same conditions as a new one.
    bool TryLoadVisitor(Visitor& visitor) override { return TryAddVisitor(visitor); }
    bool TryGetVisitor(Visitor*& visitor) override {
        // The caller's pointer is overwritten in both outcomes; with an empty point it becomes
        // null and the result is false.
        visitor = GetVisitor();
        if (visitor == nullptr) {
            return false;
        }
        // The visitor is cleared before the flag, so a listener hearing that the point is free
        // already finds it empty.
        SetVisitor(nullptr);
        SetIsBusy(false);
        return true;
    }
    void Destroy() override {}

    using InteractionPoint::GetInteractTime;
    using InteractionPoint::GetLoadInteractTime;
    using InteractionPoint::OnVisitorLeft;
    using InteractionPoint::OnVisitorTakenAway;
    using InteractionPoint::SetIsBusy;
    using InteractionPoint::SetIsOpen;
};

// A place that only opens up the protected operations of the base.
class ProbePlace : public InteractionPlace {
public:
    // Made out of line: GCC 12 at -O2 misreads the virtual bases of an inlined constructor
    // (a false -Warray-bounds).
    [[gnu::noinline]] ProbePlace() = default;
    void Init() override {}
    bool TryAddVisitor(Visitor&) override { return false; }
    bool TryLoadVisitor(Visitor&) override { return false; }
    bool TryGetVisitor(Visitor*& visitor) override {
        // Clears the caller's pointer along with the refusal, so no old visitor is mistaken for a
        // result.
        visitor = nullptr;
        return false;
    }
    void Destroy() override {}

    using InteractionPlace::OnVisitorLeft;
    using InteractionPlace::OnVisitorTakenAway;
    using InteractionPlace::SetIsBusy;
};

// Writes what a source raises into one log, so that orders can be compared.
struct EventLog {
    // Holds the lines in the order the events were raised, across all the sources watched.
    std::vector<std::string> Lines;

    // The handler keeps a pointer to this log, so the log must outlive any later raise of the
    // source. A flag change watched as "busy" is written as "busy:true" or "busy:false".
    void Watch(Engine::EventSource<bool>& source, const std::string& name) {
        source.Add([this, name](bool value) { Lines.push_back(name + ":" + (value ? "true" : "false")); });
    }
    // Visitor events are written with the name of the visitor's node, such as "left:Shopper", so
    // visitors in one test need different names to be told apart.
    void Watch(Game::Delegates::VisitorEventSource& source, const std::string& name) {
        source.Add([this, name](Visitor& visitor) { Lines.push_back(name + ":" + visitor.GetNode().Name()); });
    }
};

class InteractionContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs again before each test, so the registration has to stand being repeated within one
        // process.
        Zelt::RegisterGameComponents();
        Scene = &Driver.Scenes().CreateScene("Places");
    }

    template <typename T>
    T& Add(const std::string& name) {
        // Each call creates a node of its own, and the name given is the one that EventLog prints.
        return Scene->CreateNode(name).AddComponent<T>();
    }
    Visitor& AddVisitor(const std::string& name) { return Add<Visitor>(name); }

    Engine::HeadlessDriver Driver;
    // Belongs to Driver and is null until SetUp has run.
    Engine::Scene* Scene = nullptr;
};

// The shared base time is process-wide: a test that changes it puts it back.
class InteractTimeScope {
public:
    explicit InteractTimeScope(double seconds) { InteractionPoint::InteractTime().Set(seconds); }
    // Puts back the fixed value 2.0, not the value found at construction, so an inner scope would
    // not restore the time of an outer one.
    ~InteractTimeScope() { InteractionPoint::InteractTime().Set(2.0); }
    // A copy would reset the shared time a second time, at the end of its own life.
    InteractTimeScope(const InteractTimeScope&) = delete;
    InteractTimeScope& operator=(const InteractTimeScope&) = delete;
};

// The two bases start differently: a point waits for Init to open, while a place is open without
// it.
TEST_F(InteractionContractTest, APointIsClosedUntilItsInitAndAPlaceStartsOpenAndFree) {
    auto& point = Add<ProbePoint>("Point");
    auto& place = Add<ProbePlace>("Place");
    EXPECT_FALSE(point.IsOpen());
    EXPECT_FALSE(point.IsBusy());
    EXPECT_EQ(point.GetVisitor(), nullptr);
    EXPECT_TRUE(place.IsOpen());
    EXPECT_FALSE(place.IsBusy());

    EventLog log;
    log.Watch(point.OpenChanged(), "open");
    point.Init();
    EXPECT_TRUE(point.IsOpen());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"open:true"}));
}

// Each flag raises its event with the new value, and only when the value really changes.
TEST_F(InteractionContractTest, FlagsRaiseOnlyOnRealChanges) {
    auto& point = Add<ProbePoint>("Point");
    auto& place = Add<ProbePlace>("Place");
    struct Flag {
        std::string Name;
        Engine::EventSource<bool>& Changed;
        std::function<void(bool)> Set;
        bool Initial;
    };
    // The last column is the state right after creation. The probes are not initialised here, so
    // the point is still closed and the place is already open.
    std::vector<Flag> flags = {
        {"point open", point.OpenChanged(), [&](bool v) { point.SetIsOpen(v); }, false},
        {"point busy", point.BusyChanged(), [&](bool v) { point.SetIsBusy(v); }, false},
        {"place open", place.OpenChanged(), [&](bool v) { place.SetIsOpen(v); }, true},
        {"place busy", place.BusyChanged(), [&](bool v) { place.SetIsBusy(v); }, false},
    };
    for (Flag& flag : flags) {
        std::vector<bool> raised;
        // The handler refers to a vector that lives for one pass of the loop. That works because
        // no later pass changes the same flag.
        flag.Changed.Add([&raised](bool v) { raised.push_back(v); });
        // Four sets must give two events. For the place's open flag, which begins true: true
        // raises nothing, false raises false, the second false raises nothing, and true raises
        // true.
        flag.Set(flag.Initial);
        EXPECT_TRUE(raised.empty()) << flag.Name << ": setting the current value must raise nothing";
        flag.Set(!flag.Initial);
        flag.Set(!flag.Initial);
        flag.Set(flag.Initial);
        EXPECT_EQ(raised, (std::vector<bool>{!flag.Initial, flag.Initial})) << flag.Name;
    }
}

// Listeners of VisitorLeft must find the point free already: it may be offered the next visitor
// from inside the handler.
TEST_F(InteractionContractTest, APointIsFreeBeforeItsVisitorLeftIsRaised) {
    auto& point = Add<ProbePoint>("Point");
    Visitor& visitor = AddVisitor("Shopper");
    Visitor& next = AddVisitor("Next");
    point.Init();
    ASSERT_TRUE(point.TryAddVisitor(visitor));

    // Watching begins after the first visitor was added, so the "busy:true" of that step is not in
    // the log.
    EventLog log;
    log.Watch(point.BusyChanged(), "busy");
    log.Watch(point.VisitorLeft(), "left");
    bool nextAccepted = false;
    // Added after the log's own handler. The expected lines rely on handlers running in the order
    // they were added: "left:Shopper" is written first, then this handler offers the next visitor
    // and causes "busy:true".
    point.VisitorLeft().Add([&](Visitor&) {
        EXPECT_FALSE(point.IsBusy());
        EXPECT_EQ(point.GetVisitor(), nullptr);
        nextAccepted = point.TryAddVisitor(next);
    });
    point.OnVisitorLeft();

    EXPECT_EQ(log.Lines, (std::vector<std::string>{"busy:false", "left:Shopper", "busy:true"}));
    EXPECT_TRUE(nextAccepted) << "the free point must take a visitor offered from inside VisitorLeft";
    // Would fail if the point cleared its visitor after raising VisitorLeft, because that would
    // wipe out the visitor accepted inside the handler.
    EXPECT_EQ(point.GetVisitor(), &next);
}

TEST_F(InteractionContractTest, TakenAwayNamesTheHeldVisitorAndAnEmptyPointRaisesNothing) {
    auto& point = Add<ProbePoint>("Point");
    Visitor& visitor = AddVisitor("Shopper");
    point.Init();
    EventLog log;
    log.Watch(point.VisitorTakenAway(), "taken");
    log.Watch(point.VisitorLeft(), "left");
    log.Watch(point.BusyChanged(), "busy");

    // Neither call is an error on an empty point; both pass without an event, including one for
    // the busy flag.
    point.OnVisitorTakenAway();
    point.OnVisitorLeft();
    EXPECT_TRUE(log.Lines.empty()) << "a point without a visitor has nobody to report";

    ASSERT_TRUE(point.TryAddVisitor(visitor));
    point.OnVisitorTakenAway();
    // No "busy:false" follows: being taken away leaves the point occupied, and it is OnVisitorLeft
    // that frees it.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"busy:true", "taken:Shopper"}));
    EXPECT_EQ(point.GetVisitor(), &visitor) << "being dealt with, the visitor stays at the point";
}

TEST_F(InteractionContractTest, APlaceRaisesItsVisitorEventsWithTheVisitorGiven) {
    auto& place = Add<ProbePlace>("Place");
    Visitor& visitor = AddVisitor("Shopper");
    EventLog log;
    log.Watch(place.VisitorTakenAway(), "taken");
    log.Watch(place.VisitorLeft(), "left");
    // A place is told which visitor is meant, where a point uses the one it holds. The place never
    // accepted this visitor, yet it reports both events for it.
    place.OnVisitorTakenAway(visitor);
    place.OnVisitorLeft(visitor);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"taken:Shopper", "left:Shopper"}));
}

// A fresh visit lasts the base time within 15 %; a restored one from 15 % to 115 % of it, so
// that visitors restored together spread out.
TEST_F(InteractionContractTest, InteractionTimesStayWithinTheirShareOfTheBaseTime) {
    // Low and High are shares of the base time, not seconds.
    struct Case {
        std::string Name;
        double (*Draw)();
        double Low;
        double High;
    };
    const std::vector<Case> cases = {
        {"a visit", &ProbePoint::GetInteractTime, 0.85, 1.15},
        {"a restored visit", &ProbePoint::GetLoadInteractTime, 0.15, 1.15},
    };
    // Two bases show that the limits scale: a visit lasts 1.7 to 2.3 seconds with a base of 2, and
    // 3.4 to 4.6 with a base of 4.
    for (const double base : {2.0, 4.0}) {
        InteractTimeScope scope(base);
        for (const Case& c : cases) {
            double lowest = 1e9;
            double highest = -1e9;
            // The draws are random, so the number must be large enough to come near both ends of
            // the range.
            for (int i = 0; i < 4000; ++i) {
                const double seconds = c.Draw();
                lowest = std::min(lowest, seconds);
                highest = std::max(highest, seconds);
            }
            // The width of the range sets how near the ends must be reached. For a visit with a
            // base of 2 it is 0.6, and 5 % of that is 0.03, so the lowest draw must be below 1.73
            // and the highest above 2.27.
            const double span = (c.High - c.Low) * base;
            EXPECT_GE(lowest, c.Low * base - 1e-6) << c.Name << " with a base of " << base << " s";
            EXPECT_LE(highest, c.High * base + 1e-6) << c.Name << " with a base of " << base << " s";
            EXPECT_LT(lowest, c.Low * base + span * 0.05) << c.Name << ": the short end is never drawn";
            EXPECT_GT(highest, c.High * base - span * 0.05) << c.Name << ": the long end is never drawn";
        }
    }
    // Read after the last scope has ended, so this also checks that the shared time was put back.
    EXPECT_EQ(InteractionPoint::InteractTime().Value(), 2.0) << "the base time of the game is 2 seconds";
}

TEST_F(InteractionContractTest, AnEmptyPlaceIsOpenAndBusyFromItsInitAndRefusesEveryone) {
    auto& place = Add<EmptyInteractionPlace>("Placeholder");
    // Set by its field name, so renaming the field means changing this string too.
    Engine::FieldAccess::Set(place, "_placeCount", 3);
    Visitor& visitor = AddVisitor("Shopper");
    EventLog log;
    log.Watch(place.BusyChanged(), "busy");
    log.Watch(place.OpenChanged(), "open");
    log.Watch(place.VisitorLeft(), "left");
    log.Watch(place.VisitorTakenAway(), "taken");

    EXPECT_FALSE(place.IsBusy()) << "busy only from its Init";
    // The second Init must change nothing: the log at the end holds a single "busy:true".
    place.Init();
    place.Init();
    EXPECT_TRUE(place.IsOpen());
    EXPECT_TRUE(place.IsBusy());
    EXPECT_EQ(place.PlaceCount(), 3) << "the designer-set place count is kept";

    EXPECT_FALSE(place.TryAddVisitor(visitor));
    EXPECT_FALSE(place.TryLoadVisitor(visitor));
    // Starts as a real visitor, so the null checked below proves that the call wrote to it.
    Visitor* taken = &visitor;
    EXPECT_FALSE(place.TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr) << "a refused TryGetVisitor gives no visitor";
    place.Destroy();
    EXPECT_TRUE(place.IsBusy()) << "Destroy leaves the placeholder as it was";
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"busy:true"}));
}

} // namespace
