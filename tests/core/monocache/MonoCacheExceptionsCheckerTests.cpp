/*
 * Checks what reaches the log when a MonoCache subclass declares engine callbacks of its own. A
 * table pairs a type name with a function that adds the type to a node and with the exact reports
 * expected, and one parameterized test runs a row against two dispatchers in turn. Two plain tests
 * cover a type that is added after the dispatcher's check and the registration of an offender. The
 * messages are collected by a LogCapture opened before the driver, then filtered by the type name
 * inside them. The record of types outlives a driver, so the second dispatcher can report a type
 * that its own scene doesn't contain.
 */
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "core/monocache/GlobalUpdate.h"
#include "core/monocache/MonoCache.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Subclasses that break the rules (or keep them). The engine records a type once per process,
// so which check reports a type first depends on the tests that ran before; the tests below
// hold in any order. Outside the anonymous namespace, so that the names are plain.
namespace CheckedTypes {

using Zelt::MonoCache::MonoCache;

class DeclaresOnEnable : public MonoCache {
public:
    // Passes the call on to the base, so the component still registers.
    // OnlyReportsAndTheOffenderStillRegisters counts on this.
    void OnEnable() override { MonoCache::OnEnable(); }
};

class DeclaresOnDisable : public MonoCache {
public:
    void OnDisable() override { MonoCache::OnDisable(); }
};

class DeclaresUpdate : public MonoCache {
public:
    // The body stays empty because the declaration alone is what gets reported.
    void Update() override {}
};

class DeclaresFixedUpdate : public MonoCache {
public:
    void FixedUpdate() override {}
};

class DeclaresLateUpdate : public MonoCache {
public:
    void LateUpdate() override {}
};

// Breaks two rules at once, an error and a warning, to show that one report doesn't suppress the
// other.
class DeclaresOnDisableAndLateUpdate : public MonoCache {
public:
    void OnDisable() override { MonoCache::OnDisable(); }
    void LateUpdate() override {}
};

// Overrides just the hooks that the reports recommend, so nothing may be logged about it.
class UsesTheHooks : public MonoCache {
protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
    void Run() override {}
    void FixedRun() override {}
    void LateRun() override {}
};

// Only the type's own declarations count; its base is reported under its own name.
class InheritsUpdate : public DeclaresUpdate {};

// Must stay out of CheckCases and the other tests. Had the type been recorded earlier in the
// process, the new dispatcher's own check would report it before the log is cleared, and the test
// would then find no report.
class RecordedAfterTheCheck : public MonoCache {
public:
    void Update() override {}
};

} // namespace CheckedTypes

namespace {

using Engine::LogLevel;
using Zelt::MonoCache::GlobalUpdate;

// Equality covers the level as well as the text, so the right words logged at the wrong level
// still fail a test.
struct Report {
    LogLevel level;
    std::string text;
    friend bool operator==(const Report&, const Report&) = default;
};

// GoogleTest finds this function through the namespace of Report, so the two must stay together.
// Without it a failed comparison would show the struct as raw bytes instead of readable text.
void PrintTo(const Report& report, std::ostream* out) {
    *out << (report.level == LogLevel::Error ? "error " : "warning ") << report.text;
}

// The reports that name the type.
std::vector<Report> ReportsAbout(const Engine::LogCapture& log, const std::string& typeName) {
    // The tag ends on both sides make this a match of the whole name. Searching for plain
    // "DeclaresOnDisable" would also find the reports about DeclaresOnDisableAndLateUpdate.
    const std::string colouredName = ">" + typeName + "</color>";
    std::vector<Report> reports;
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.Message.find(colouredName) != std::string::npos) {
            reports.push_back({entry.Level, entry.Message});
        }
    }
    // The reports keep the order in which they were logged, and the comparisons below depend on
    // it. A repeated report makes the vector longer and so fails them too.
    return reports;
}

// The name has three uses: it names the node, selects the reports, and ends the generated test
// name. It must therefore equal the class name exactly. An empty expected list means that no
// report may name the type.
struct CheckCase {
    const char* typeName;
    std::function<void(Engine::Node&)> add;
    std::vector<Report> expected;
};

// Fixes the component type at compile time and hides it behind std::function, so that rows for
// different types fit into one array.
template <typename T>
std::function<void(Engine::Node&)> Adds() {
    return [](Engine::Node& node) { node.AddComponent<T>(); };
}

// Texts are compared in full, colour tags included, so a change of wording in the checker needs
// the same change here. In the row with two offences the error stands before the warning, because
// the order counts.
const CheckCase CheckCases[] = {
    {"DeclaresOnEnable",
     Adds<CheckedTypes::DeclaresOnEnable>(),
     {{LogLevel::Error, "<color=#E22121>OnEnable</color> <color=#FFFFFF>can't be implemented in subclass "
                        "<color=#E22121>DeclaresOnEnable</color> of <color=#F4CA16>MonoCache</color>. Use </color>"
                        "<color=#00FFF7>protected override void</color> <color=#F4CA16>OnEnabled()</color>"}}},
    {"DeclaresOnDisable",
     Adds<CheckedTypes::DeclaresOnDisable>(),
     {{LogLevel::Error, "<color=#E22121>OnDisable</color> <color=#FFFFFF>can't be implemented in subclass "
                        "<color=#E22121>DeclaresOnDisable</color> of <color=#F4CA16>MonoCache</color>. Use </color>"
                        "<color=#00FFF7>protected override void</color> <color=#F4CA16>OnDisabled()</color>"}}},
    {"DeclaresUpdate",
     Adds<CheckedTypes::DeclaresUpdate>(),
     {{LogLevel::Warning, "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>Update</color> method with "
                          "<color=#00FFF7>protected override void </color><color=#F4CA16>Run()</color> in subclass "
                          "<color=#F4CA16>DeclaresUpdate</color> of <color=#F4CA16>MonoCache</color></color>"}}},
    {"DeclaresFixedUpdate",
     Adds<CheckedTypes::DeclaresFixedUpdate>(),
     {{LogLevel::Warning,
       "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>FixedUpdate</color> method with "
       "<color=#00FFF7>protected override void </color><color=#F4CA16>FixedRun()</color> in subclass "
       "<color=#F4CA16>DeclaresFixedUpdate</color> of <color=#F4CA16>MonoCache</color></color>"}}},
    {"DeclaresLateUpdate",
     Adds<CheckedTypes::DeclaresLateUpdate>(),
     {{LogLevel::Warning, "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>LateUpdate</color> method with "
                          "<color=#00FFF7>protected override void </color><color=#F4CA16>LateRun()</color> in subclass "
                          "<color=#F4CA16>DeclaresLateUpdate</color> of <color=#F4CA16>MonoCache</color></color>"}}},
    {"DeclaresOnDisableAndLateUpdate",
     Adds<CheckedTypes::DeclaresOnDisableAndLateUpdate>(),
     {{LogLevel::Error,
       "<color=#E22121>OnDisable</color> <color=#FFFFFF>can't be implemented in subclass "
       "<color=#E22121>DeclaresOnDisableAndLateUpdate</color> of <color=#F4CA16>MonoCache</color>. "
       "Use </color><color=#00FFF7>protected override void</color> <color=#F4CA16>OnDisabled()</color>"},
      {LogLevel::Warning,
       "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>LateUpdate</color> method with "
       "<color=#00FFF7>protected override void </color><color=#F4CA16>LateRun()</color> in subclass "
       "<color=#F4CA16>DeclaresOnDisableAndLateUpdate</color> of <color=#F4CA16>MonoCache</color></color>"}}},
    {"UsesTheHooks", Adds<CheckedTypes::UsesTheHooks>(), {}},
    {"InheritsUpdate", Adds<CheckedTypes::InheritsUpdate>(), {}},
};

// Holds no state and exists to carry the parameter. Its runs are listed under Types/SelfCheck,
// apart from the plain SelfCheck tests below, which use no fixture.
class SelfCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SelfCheck, ReportsEachOwnDeclarationOncePerDispatcher) {
    const CheckCase& check = GetParam();
    // Opened outside the inner block so that one capture spans both drivers.
    Engine::LogCapture log;
    {
        // Reported either when the type is first seen (a check has run by then) or by this
        // dispatcher's check (the type was seen earlier): once, in any case.
        Engine::HeadlessDriver driver;
        Engine::Scene& scene = driver.Scenes().CreateScene("First");
        scene.CreateNode("GlobalUpdate").AddComponent<GlobalUpdate>();
        // Added after the dispatcher, so a type new to the process is seen when a check has
        // already run.
        check.add(scene.CreateNode(check.typeName));
        driver.Step();
        EXPECT_EQ(ReportsAbout(log, check.typeName), check.expected) << "with the first dispatcher";
    }
    // Drops the first round's reports, which would otherwise be counted again below. The first
    // driver is already gone here, as it ended with the block.
    log.Clear();
    // A new dispatcher checks every type seen so far again.
    Engine::HeadlessDriver driver;
    // No component of the checked type is added to this scene, so a report can come only from the
    // process-wide record. No frame is stepped either: the check must be done when AddComponent
    // returns.
    driver.Scenes().CreateScene("Second").CreateNode("GlobalUpdate").AddComponent<GlobalUpdate>();
    EXPECT_EQ(ReportsAbout(log, check.typeName), check.expected) << "with the second dispatcher";
}

// The type name becomes the end of the test name, so it has to be unique and made of letters,
// digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Types, SelfCheck, ::testing::ValuesIn(CheckCases),
                         [](const ::testing::TestParamInfo<CheckCase>& testInfo) { return testInfo.param.typeName; });

TEST(SelfCheck, TypeFirstSeenAfterACheckIsReportedAtOnce) {
    Engine::LogCapture log;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Scene");
    scene.CreateNode("GlobalUpdate").AddComponent<GlobalUpdate>();
    // Whatever the dispatcher's own check logged is removed, so that a report found below must
    // come from the next AddComponent. Since no frame is stepped, it has to be logged during that
    // call.
    log.Clear();
    scene.CreateNode("Late").AddComponent<CheckedTypes::RecordedAfterTheCheck>();
    EXPECT_EQ(ReportsAbout(log, "RecordedAfterTheCheck"),
              (std::vector<Report>{
                  {LogLevel::Warning,
                   "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>Update</color> method with "
                   "<color=#00FFF7>protected override void </color><color=#F4CA16>Run()</color> in subclass "
                   "<color=#F4CA16>RecordedAfterTheCheck</color> of <color=#F4CA16>MonoCache</color></color>"}}));
}

TEST(SelfCheck, OnlyReportsAndTheOffenderStillRegisters) {
    Engine::LogCapture log;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Scene");
    // The new driver has a single MonoCache subclass component in its scene, so the count expected
    // below is exactly 1.
    GlobalUpdate& dispatcher = scene.CreateNode("GlobalUpdate").AddComponent<GlobalUpdate>();
    scene.CreateNode("Offender").AddComponent<CheckedTypes::DeclaresOnEnable>();
    EXPECT_EQ(dispatcher.RunSystemCount(), 1u) << "an offender that calls the base still registers";
}

} // namespace
