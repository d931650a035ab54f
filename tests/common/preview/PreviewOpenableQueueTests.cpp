/*
 * Checks a queue that previews openables one after another. The queue previews the first closed
 * entry, listens to its OpenChanged, and moves on when that event comes, passing over entries that
 * are open already. The fakes write each preview into a shared log, and their listener counts show
 * which entry the queue is subscribed to. The queue is a local of each test, so it goes away
 * before the fixture's previews that it listens to.
 */
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "common/IOpenable.h"
#include "common/preview/PreviewOpenableQueue.h"

namespace {

using Zelt::Common::IOpenable;
using Zelt::Common::Preview::IPreviewOpenable;
using Zelt::Common::Preview::PreviewOpenableQueue;

// An openable whose event can be raised with any value, as a real one might.
class FakeOpenable : public IOpenable {
public:
    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return Open; }
    // Leaves Open as it is, so a test can send an event that does not match the state.
    void Raise(bool value) { _openChanged.Raise(value); }
    // Open changes before the event is raised, so a handler that asks IsOpen already reads true.
    void SetOpen() {
        Open = true;
        Raise(true);
    }
    std::size_t Listeners() const { return _openChanged.Count(); }

    bool Open = false;

private:
    Engine::Event<bool> _openChanged;
};

class FakePreview : public IPreviewOpenable {
public:
    FakePreview(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    IOpenable& Openable() override { return Target; }
    // With OpenWhilePreviewing the event is raised before this call returns, so the queue has to
    // cope with an entry that finishes in the middle of its own preview.
    void Preview() override {
        _log.push_back(_name);
        if (OpenWhilePreviewing) {
            Target.SetOpen();
        }
    }

    FakeOpenable Target;
    bool OpenWhilePreviewing = false;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class PreviewOpenableQueueTest : public ::testing::Test {
protected:
    // The deque keeps its elements in place, so references returned earlier stay valid when more
    // previews are made.
    FakePreview& Make(const std::string& name) { return previews.emplace_back(name, log); }

    std::vector<std::string> log;
    std::deque<FakePreview> previews;
};

TEST_F(PreviewOpenableQueueTest, PreviewsOneAtATimeEachUntilItOpens) {
    PreviewOpenableQueue queue;
    FakePreview& a = Make("a");
    FakePreview& b = Make("b");
    FakePreview& c = Make("c");
    queue.Add(a);
    queue.Add(b);
    queue.Add(c);
    EXPECT_EQ(log, (std::vector<std::string>{"a"})) << "only the first entry may be previewed while it is closed";
    EXPECT_EQ(b.Target.Listeners(), 0u) << "entries behind the first must not be listened to yet";

    a.Target.SetOpen();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a.Target.Listeners(), 0u) << "a finished entry must be let go";

    // Any OpenChanged ends the preview, also one that says "closed".
    b.Target.Raise(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    c.Target.SetOpen();
    EXPECT_EQ(c.Target.Listeners(), 0u);

    // The queue is empty again, so a new entry is previewed at once.
    FakePreview& d = Make("d");
    queue.Add(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(PreviewOpenableQueueTest, EntriesAlreadyOpenArePassedOver) {
    PreviewOpenableQueue queue;
    FakePreview& first = Make("first");
    // Set directly, without an event, so the queue can only learn of it by asking IsOpen.
    first.Target.Open = true;
    queue.Add(first);
    EXPECT_TRUE(log.empty()) << "an open entry must not be previewed";
    EXPECT_EQ(first.Target.Listeners(), 0u);

    FakePreview& second = Make("second");
    FakePreview& third = Make("third");
    FakePreview& fourth = Make("fourth");
    queue.Add(second);
    queue.Add(third);
    queue.Add(fourth);
    EXPECT_EQ(log, (std::vector<std::string>{"second"})) << "the open first entry must have left the queue";

    third.Target.Open = true; // opened elsewhere while waiting, without our hearing of it
    // One event moves the queue two places: third is found open when its turn comes and is
    // skipped, so fourth is previewed at once.
    second.Target.SetOpen();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "fourth"}));
    EXPECT_EQ(third.Target.Listeners(), 0u);
}

TEST_F(PreviewOpenableQueueTest, APreviewThatOpensAtOnceMovesTheQueueOn) {
    PreviewOpenableQueue queue;
    FakePreview& instant = Make("instant");
    instant.OpenWhilePreviewing = true;
    FakePreview& next = Make("next");
    queue.Add(instant);
    // A subscription made too late, after the event had passed, would remain here and block the
    // next entry.
    EXPECT_EQ(instant.Target.Listeners(), 0u);
    queue.Add(next);
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "next"}));
}

TEST_F(PreviewOpenableQueueTest, DestroyedQueueStopsListening) {
    FakePreview& waiting = Make("waiting");
    {
        PreviewOpenableQueue queue;
        queue.Add(waiting);
        // This entry would be logged if the later opening of the first one still reached the
        // queue, so the final log check covers that as well.
        queue.Add(Make("behind"));
        EXPECT_EQ(waiting.Target.Listeners(), 1u);
    }
    EXPECT_EQ(waiting.Target.Listeners(), 0u) << "the queue must unsubscribe when destroyed";
    waiting.Target.SetOpen(); // must not reach the destroyed queue
    EXPECT_EQ(log, (std::vector<std::string>{"waiting"}));
}

} // namespace
