/*
 * Checks how one dispatcher calls registered systems and cached behaviours in its three passes,
 * and what happens when the lists change while a pass is walking them. Plain systems are put
 * through a table of scenarios, repeated for each pass; cached behaviours register and leave by
 * being enabled, disabled or destroyed. Calls are written to a journal that is compared after
 * whole frames. The lists are walked live by index, which explains the expected results where a
 * system or cache misses a frame.
 */
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/monocache/GlobalUpdate.h"
#include "core/monocache/MonoCache.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

using Zelt::MonoCache::GlobalUpdate;
using Zelt::MonoCache::MonoCache;
using Journal = std::vector<std::string>;

// A quarter second is exact in binary, so every frame of this length holds exactly one physics step.
constexpr float Step = 0.25f;

class DispatcherScene {
public:
    DispatcherScene() : scene(driver.Scenes().CreateScene("Dispatch")) {
        Engine::Time::SetFixedDeltaTime(Step);
        dispatcher = &scene.CreateNode("GlobalUpdate").AddComponent<GlobalUpdate>();
        // The engine gives a component its first physics step only after its Start.
        Frame();
    }

    void Frame() { driver.Step(Step); }

    // Each new dispatcher reports the rule-breaking test types of this program; keep that
    // out of the output.
    Engine::LogCapture log;
    // Declared after the log and before the scene: the scene is created from the driver in the
    // initializer list, and the log has to outlive the driver to catch messages from its teardown.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene;
    GlobalUpdate* dispatcher = nullptr;
};

// --- The three passes over plain systems ----------------------------------------------------

enum class Pass { Run, FixedRun, LateRun };

// The result becomes part of the generated test names, so the three real names must stay plain
// letters.
const char* PassName(Pass pass) {
    switch (pass) {
    case Pass::Run:
        return "Run";
    case Pass::FixedRun:
        return "FixedRun";
    case Pass::LateRun:
        return "LateRun";
    }
    return "?";
}

// Found by googletest through the argument's namespace, so a failing parameter is printed by name
// instead of by number.
void PrintTo(Pass pass, std::ostream* out) { *out << PassName(pass); }

// A system that writes its name when called and may act once, on its first call.
class System : public Zelt::MonoCache::Interfaces::IRunSystem,
               public Zelt::MonoCache::Interfaces::IFixedRunSystem,
               public Zelt::MonoCache::Interfaces::ILateRunSystem {
public:
    System(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    std::function<void()> OnFirstCall;

    void OnRun() override { Called(); }
    void OnFixedRun() override { Called(); }
    void OnLateRun() override { Called(); }

private:
    void Called() {
        _journal.push_back(_name);
        // The action is moved out and the member emptied before the call, so it runs once even if
        // it leads back here. The explicit nullptr is needed because a moved-from std::function is
        // left in an unspecified state.
        if (OnFirstCall) {
            auto action = std::move(OnFirstCall);
            OnFirstCall = nullptr;
            action();
        }
    }

    std::string _name;
    Journal& _journal;
};

void Add(GlobalUpdate& dispatcher, Pass pass, System& system) {
    switch (pass) {
    case Pass::Run:
        dispatcher.AddRunSystem(system);
        break;
    case Pass::FixedRun:
        dispatcher.AddFixedRunSystem(system);
        break;
    case Pass::LateRun:
        dispatcher.AddLateRunSystem(system);
        break;
    }
}

void Remove(GlobalUpdate& dispatcher, Pass pass, System& system) {
    switch (pass) {
    case Pass::Run:
        dispatcher.RemoveRunSystem(system);
        break;
    case Pass::FixedRun:
        dispatcher.RemoveFixedRunSystem(system);
        break;
    case Pass::LateRun:
        dispatcher.RemoveLateRunSystem(system);
        break;
    }
}

// Systems A, B and C are registered in that order for one pass; D is not registered.
struct Systems {
    GlobalUpdate& dispatcher;
    Pass pass;
    System& a;
    System& b;
    System& c;
    System& d;
};

// The arrange step runs once, after A, B and C are registered and before the first frame. The
// second journal shows whether an effect was confined to the frame of the change or lasts.
struct PassScenario {
    const char* name;
    std::function<void(Systems&)> arrange;
    Journal firstFrame;
    Journal secondFrame;
};

// The gaps follow from the index. If A removes itself at index 0, the list becomes B, C and the
// walk goes on at index 1, so C is called and B is missed. If B at index 1 removes A, the list is
// again B, C, the walk goes on at index 2, past the end, and C is missed. In both cases the next
// frame calls B and C.
const PassScenario PassScenarios[] = {
    {"RegistrationOrder", [](Systems&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
    {"AddedDuringThePassIsCalledInTheSamePass",
     [](Systems& s) { s.a.OnFirstCall = [&s] { Add(s.dispatcher, s.pass, s.d); }; },
     {"A", "B", "C", "D"},
     {"A", "B", "C", "D"}},
    {"RemovingItselfMakesTheNextOneMissThePass",
     [](Systems& s) { s.a.OnFirstCall = [&s] { Remove(s.dispatcher, s.pass, s.a); }; },
     {"A", "C"},
     {"B", "C"}},
    {"RemovingAnEarlierOneMakesTheNextOneMissThePass",
     [](Systems& s) { s.b.OnFirstCall = [&s] { Remove(s.dispatcher, s.pass, s.a); }; },
     {"A", "B"},
     {"B", "C"}},
    {"RemovingALaterOneDropsItFromThePass",
     [](Systems& s) { s.a.OnFirstCall = [&s] { Remove(s.dispatcher, s.pass, s.c); }; },
     {"A", "B"},
     {"A", "B"}},
    {"RegisteredTwiceRunsTwice",
     [](Systems& s) { Add(s.dispatcher, s.pass, s.a); },
     {"A", "B", "C", "A"},
     {"A", "B", "C", "A"}},
    {"OneRemovalTakesTheFirstOccurrence",
     [](Systems& s) {
         // The list grows to A, B, C, A. Removing the first match leaves B, C, A, so A now runs
         // last; removing the last match would have given A, B, C.
         Add(s.dispatcher, s.pass, s.a);
         Remove(s.dispatcher, s.pass, s.a);
     },
     {"B", "C", "A"},
     {"B", "C", "A"}},
    {"RemovingAnAbsentSystemDoesNothing",
     [](Systems& s) {
         // An absent system is removed both before the frame and from inside the pass; neither may
         // shift an index and make a registered system miss its call.
         Remove(s.dispatcher, s.pass, s.d);
         s.b.OnFirstCall = [&s] { Remove(s.dispatcher, s.pass, s.d); };
     },
     {"A", "B", "C"},
     {"A", "B", "C"}},
};

// The parameter is a pass and an index into the scenario table: three passes times eight scenarios
// give 24 tests.
class DispatchPass : public ::testing::TestWithParam<std::tuple<Pass, std::size_t>> {};

TEST_P(DispatchPass, WalksTheLiveListByIndex) {
    const auto [pass, index] = GetParam();
    const PassScenario& scenario = PassScenarios[index];
    Journal journal;
    DispatcherScene world;
    System a("A", journal), b("B", journal), c("C", journal), d("D", journal);
    for (System* system : {&a, &b, &c}) {
        Add(*world.dispatcher, pass, *system);
    }
    // The scenario actions capture this object by reference and run later, inside a frame, so it
    // has to stay alive until both frames are done.
    Systems systems{*world.dispatcher, pass, a, b, c, d};
    scenario.arrange(systems);

    world.Frame();
    EXPECT_EQ(journal, scenario.firstFrame) << PassName(pass) << " pass of the frame in which " << scenario.name;
    journal.clear();
    world.Frame();
    EXPECT_EQ(journal, scenario.secondFrame) << PassName(pass) << " pass of the frame after " << scenario.name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DispatchPass,
                         ::testing::Combine(::testing::Values(Pass::Run, Pass::FixedRun, Pass::LateRun),
                                            ::testing::Range<std::size_t>(0, std::size(PassScenarios))),
                         [](const ::testing::TestParamInfo<DispatchPass::ParamType>& testInfo) {
                             // Joins both parts, for example "FixedRun" and "RegistrationOrder"
                             // into "FixedRunRegistrationOrder". Test names must be unique, so two
                             // scenarios may not share a name.
                             return std::string(PassName(std::get<0>(testInfo.param))) +
                                    PassScenarios[std::get<1>(testInfo.param)].name;
                         });

// --- Cached behaviours ----------------------------------------------------------------------

// Writes "<name>.<hook>" for each hook; the dispatcher's list lengths are noted in the enable
// and disable hooks, so a test can tell whether the cache was in the lists at that moment.
class Cache : public MonoCache {
public:
    Cache(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    std::function<void(Cache&)> OnFirstRun;
    // The lengths of the three lists, seen from inside the last OnEnabled and OnDisabled.
    std::vector<std::size_t> CountsSeenWhenEnabled;
    std::vector<std::size_t> CountsSeenWhenDisabled;

protected:
    void OnEnabled() override {
        _journal.push_back(_name + ".OnEnabled");
        // Taken at the moment of the hook, since the lists have changed by the time a test could
        // look at them from outside.
        CountsSeenWhenEnabled = Counts();
    }
    void OnDisabled() override {
        _journal.push_back(_name + ".OnDisabled");
        CountsSeenWhenDisabled = Counts();
    }
    void Run() override {
        _journal.push_back(_name + ".Run");
        if (OnFirstRun) {
            auto action = std::move(OnFirstRun);
            OnFirstRun = nullptr;
            action(*this);
        }
    }
    void FixedRun() override { _journal.push_back(_name + ".FixedRun"); }
    void LateRun() override { _journal.push_back(_name + ".LateRun"); }

private:
    static std::vector<std::size_t> Counts() {
        // Looked up for every count, because a cache may live in a scene without a dispatcher. An
        // empty result then means that there was no dispatcher, which differs from three zeros.
        GlobalUpdate* dispatcher = GlobalUpdate::Instance();
        if (dispatcher == nullptr) {
            return {};
        }
        return {dispatcher->RunSystemCount(), dispatcher->FixedRunSystemCount(), dispatcher->LateRunSystemCount()};
    }

    std::string _name;
    Journal& _journal;
};

// A cache that leaves every hook empty.
class Silent : public MonoCache {};

std::vector<std::size_t> ListLengths(const GlobalUpdate& dispatcher) {
    return {dispatcher.RunSystemCount(), dispatcher.FixedRunSystemCount(), dispatcher.LateRunSystemCount()};
}

// The dot in the suffix matters: ".Run" matches "A.Run" but neither "A.FixedRun" nor "A.LateRun",
// which a bare "Run" would let in.
Journal Only(const Journal& journal, const std::string& suffix) {
    Journal result;
    for (const std::string& entry : journal) {
        if (entry.ends_with(suffix)) {
            result.push_back(entry);
        }
    }
    return result;
}

TEST(MonoCache, EveryEnabledCacheIsCalledByAllThreePassesInRegistrationOrder) {
    Journal journal; // outlives the scene, whose teardown still writes to it
    DispatcherScene world;
    world.scene.CreateNode("A").AddComponent<Cache>("A", journal);
    world.scene.CreateNode("B").AddComponent<Cache>("B", journal);
    world.scene.CreateNode("Silent").AddComponent<Silent>();
    EXPECT_EQ(ListLengths(*world.dispatcher), (std::vector<std::size_t>{3, 3, 3}))
        << "a cache belongs in all three lists, also when it leaves a hook empty";
    // Drops the "A.OnEnabled" and "B.OnEnabled" entries that adding the components wrote, so the
    // comparison below holds just the frame's calls.
    journal.clear();

    world.Frame();
    EXPECT_EQ(journal, (Journal{"A.FixedRun", "B.FixedRun", "A.Run", "B.Run", "A.LateRun", "B.LateRun"}));
}

TEST(MonoCache, OnEnabledRunsBeforeRegistrationAndOnDisabledAfterRemoval) {
    Journal journal;
    DispatcherScene world;
    // Keeps one other cache registered, so the counts can tell the two orders apart: a hook that
    // sees 1 ran while its own cache was outside the lists, and one that sees 2 ran while it was
    // inside.
    world.scene.CreateNode("Other").AddComponent<Silent>();
    Cache& cache = world.scene.CreateNode("Cache").AddComponent<Cache>("C", journal);

    EXPECT_EQ(cache.CountsSeenWhenEnabled, (std::vector<std::size_t>{1, 1, 1})) << "OnEnabled saw itself registered";
    EXPECT_EQ(ListLengths(*world.dispatcher), (std::vector<std::size_t>{2, 2, 2}));

    cache.SetEnabled(false);
    EXPECT_EQ(cache.CountsSeenWhenDisabled, (std::vector<std::size_t>{1, 1, 1}))
        << "OnDisabled ran while the cache was still registered";
    EXPECT_EQ(journal, (Journal{"C.OnEnabled", "C.OnDisabled"}));

    world.Frame();
    EXPECT_EQ(journal, (Journal{"C.OnEnabled", "C.OnDisabled"})) << "a disabled cache is called by no pass";
}

TEST(MonoCache, ReenabledCacheMovesToTheEndOfEveryList) {
    Journal journal;
    DispatcherScene world;
    Cache& a = world.scene.CreateNode("A").AddComponent<Cache>("A", journal);
    world.scene.CreateNode("B").AddComponent<Cache>("B", journal);
    world.scene.CreateNode("C").AddComponent<Cache>("C", journal);
    // Disabling takes A out and enabling appends it, so the lists go from A, B, C through B, C to
    // B, C, A.
    a.SetEnabled(false);
    a.SetEnabled(true);
    journal.clear();

    world.Frame();
    EXPECT_EQ(journal, (Journal{"B.FixedRun", "C.FixedRun", "A.FixedRun", "B.Run", "C.Run", "A.Run", "B.LateRun",
                                "C.LateRun", "A.LateRun"}));
}

TEST(MonoCache, DisablingItselfInRunMakesTheNextCacheMissOneFrame) {
    Journal journal;
    DispatcherScene world;
    Cache& a = world.scene.CreateNode("A").AddComponent<Cache>("A", journal);
    world.scene.CreateNode("B").AddComponent<Cache>("B", journal);
    world.scene.CreateNode("C").AddComponent<Cache>("C", journal);
    // Leaves all three lists from within the Run pass. That pass moves on to index 1, which is now
    // C. The LateRun pass has not started yet, so it walks B, C from index 0 and misses nobody.
    a.OnFirstRun = [](Cache& self) { self.SetEnabled(false); };
    journal.clear();

    world.Frame();
    EXPECT_EQ(Only(journal, ".Run"), (Journal{"A.Run", "C.Run"})) << "B took A's index after A left the list";
    EXPECT_EQ(Only(journal, ".LateRun"), (Journal{"B.LateRun", "C.LateRun"}));
    journal.clear();

    world.Frame();
    EXPECT_EQ(Only(journal, ".Run"), (Journal{"B.Run", "C.Run"}));
}

TEST(MonoCache, DestroyedCacheLeavesTheLists) {
    Journal journal;
    DispatcherScene world;
    Cache& cache = world.scene.CreateNode("A").AddComponent<Cache>("A", journal);
    world.scene.CreateNode("B").AddComponent<Cache>("B", journal);
    Engine::Destroy(cache.GetNode());
    // Destroy is a request that is carried out during this frame, so the lists are checked after
    // it and the reference to the cache is not used again.
    world.Frame();
    EXPECT_EQ(ListLengths(*world.dispatcher), (std::vector<std::size_t>{1, 1, 1}));
    journal.clear();

    world.Frame();
    EXPECT_EQ(journal, (Journal{"B.FixedRun", "B.Run", "B.LateRun"}));
}

// Hides the engine's disable callback, so it never leaves the lists by itself (the check reports
// it as an error); its destruction must still take it out.
class HidesOnDisable : public MonoCache {
public:
    // Static, so the count can still be read after the component has been destroyed; each test
    // using it has to reset it first.
    static inline int Runs = 0;

    void OnDisable() override {}

protected:
    void Run() override { ++Runs; }
};

TEST(MonoCache, CacheThatHidesOnDisableIsStillForgottenWhenDestroyed) {
    DispatcherScene world;
    HidesOnDisable::Runs = 0;
    HidesOnDisable& cache = world.scene.CreateNode("Hides").AddComponent<HidesOnDisable>();
    world.Frame();
    EXPECT_EQ(HidesOnDisable::Runs, 1);

    // The cache is still called in the frame that destroys it, which takes Runs from 1 to 2. A
    // third call in the frame after that would mean that the lists still held the dead object.
    Engine::Destroy(cache.GetNode());
    world.Frame(); // destroyed at the end of this frame
    world.Frame();
    EXPECT_EQ(HidesOnDisable::Runs, 2) << "the dispatcher called a destroyed cache";
    EXPECT_EQ(ListLengths(*world.dispatcher), (std::vector<std::size_t>{0, 0, 0}));
}

TEST(MonoCache, CacheWithoutDispatcherStaysUnregisteredAndStillCallsOnDisabled) {
    Journal journal;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("NoDispatcher");
    // Has to exist before the cache is added, because the error is logged while the component is
    // being enabled.
    Engine::LogCapture log;
    Cache& cache = scene.CreateNode("Cache").AddComponent<Cache>("C", journal);
    ASSERT_EQ(log.Errors().size(), 1u) << "finding no dispatcher should be logged as an error";
    EXPECT_EQ(log.Errors()[0], "There is no GlobalUpdate in the loaded scenes: a MonoCache cannot register");

    cache.SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"C.OnEnabled", "C.OnDisabled"})) << "OnDisabled is called without a setup";

    // The setup is tried again at the next enabling.
    GlobalUpdate& dispatcher = scene.CreateNode("GlobalUpdate").AddComponent<GlobalUpdate>();
    // The earlier failure must not stick: this second enabling finds the new dispatcher and puts
    // the cache in all three lists.
    cache.SetEnabled(true);
    EXPECT_EQ(ListLengths(dispatcher), (std::vector<std::size_t>{1, 1, 1}));
    journal.clear();
    driver.Step(Step);
    EXPECT_EQ(Only(journal, ".Run"), (Journal{"C.Run"}));
}

TEST(MonoCache, EnablingOutsidePlayModeRaisesAndRegistersNothing) {
    // Every other test here has a driver as a local object, so none is left running by now; with a
    // running game the call below would not take the path that raises.
    ASSERT_FALSE(Engine::Application::IsPlaying()) << "no runtime should exist in this test";
    Journal journal;
    Cache cache("C", journal); // not attached to any node: nothing but this test calls it
    try {
        cache.OnEnable();
        // Reached just when nothing was raised; it ends the test there, before the disabling
        // below.
        FAIL() << "enabling a cache without a running game should raise";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "You tries to get GlobalUpdate instance when application is not playing!");
    }
    // Called by hand, as no engine owns this object. The failed enabling registered nothing, yet
    // OnDisabled still has to run. The journal also shows that OnEnabled came before the error.
    cache.OnDisable();
    EXPECT_EQ(journal, (Journal{"C.OnEnabled", "C.OnDisabled"}));
}

// --- One dispatcher per scene ---------------------------------------------------------------

TEST(GlobalUpdate, SecondDispatcherDestroysItsOwnNodeAndTheFirstKeepsDispatching) {
    Journal journal;
    DispatcherScene world;
    world.scene.CreateNode("A").AddComponent<Cache>("A", journal);
    Engine::Node& secondNode = world.scene.CreateNode("Second GlobalUpdate");
    // Gives the duplicate's node a child, so the node that is destroyed is not an empty one.
    secondNode.CreateChild("Child");
    secondNode.AddComponent<GlobalUpdate>();
    // The node is destroyed during the next frame, after which secondNode dangles; the weak
    // reference can be tested instead.
    Engine::WeakRef<Engine::Node> second(&secondNode);
    world.Frame();

    EXPECT_FALSE(second) << "the duplicate dispatcher's node should be gone after the frame";
    EXPECT_EQ(GlobalUpdate::Instance(), world.dispatcher);
    // Added after the duplicate has gone: the count of 2 shows that B joined A in the first
    // dispatcher's lists and that the duplicate did not take over the shared instance.
    world.scene.CreateNode("B").AddComponent<Cache>("B", journal);
    EXPECT_EQ(ListLengths(*world.dispatcher), (std::vector<std::size_t>{2, 2, 2}))
        << "a cache enabled later should join the first dispatcher";
    journal.clear();

    world.Frame();
    EXPECT_EQ(Only(journal, ".Run"), (Journal{"A.Run", "B.Run"}));
}

} // namespace
