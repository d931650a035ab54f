/*
 * Drives the open and busy flags through tables of writes and compares the events raised with the
 * expected ones. An event must follow only a write that changes its own flag. Openable has one
 * flag; Occupied has two, and both tests use the same table.
 */
#include <gtest/gtest.h>
#include <vector>

#include "common/Openable.h"
#include "common/occupied/Occupied.h"

namespace {

// Subscribed by member function and object pointer. The same pair is needed to remove it again, so
// the recorder must stay at one address while it is subscribed.
struct Recorder {
    std::vector<bool> values;
    void OnChanged(bool value) { values.push_back(value); }
};

// Each flag raises its event only when it really changes.
struct FlagCase {
    const char* Name;
    bool Initial;
    std::vector<bool> Writes;
    std::vector<bool> Raised;
};

// Writes must not be empty, because the Openable test reads its last element. In the second row,
// starting from false, the writes true, true, false, false, true raise only for the first, third
// and fifth.
const FlagCase FlagCases[] = {
    {"same value is silent", false, {false, false}, {}},
    {"each change raises once", false, {true, true, false, false, true}, {true, false, true}},
    {"starting open", true, {true, false}, {false}},
};

TEST(Openable, RaisesOpenChangedOnlyOnARealChange) {
    for (const FlagCase& c : FlagCases) {
        Zelt::Common::Openable openable(c.Initial);
        Recorder recorder;
        openable.OpenChanged().Add<&Recorder::OnChanged>(&recorder);
        for (bool value : c.Writes) {
            openable.SetIsOpen(value);
        }
        EXPECT_EQ(recorder.values, c.Raised) << c.Name;
        EXPECT_EQ(openable.IsOpen(), c.Writes.back()) << c.Name;
        // Unsubscribes while both objects are still alive; the recorder is declared later and so
        // is destroyed first.
        openable.OpenChanged().Remove<&Recorder::OnChanged>(&recorder);
    }
}

TEST(Occupied, RaisesEachEventOnlyForItsOwnFlagAndOnlyOnARealChange) {
    for (const FlagCase& c : FlagCases) {
        // Both flags start with the same value, so each row's expected events hold for either
        // flag.
        Zelt::Common::Occupied::Occupied occupied(c.Initial, c.Initial);
        Recorder open;
        Recorder busy;
        occupied.OpenChanged().Add<&Recorder::OnChanged>(&open);
        occupied.BusyChanged().Add<&Recorder::OnChanged>(&busy);
        for (bool value : c.Writes) {
            occupied.SetIsBusy(value);
        }
        EXPECT_EQ(busy.values, c.Raised) << c.Name;
        EXPECT_TRUE(open.values.empty()) << c.Name << ": setting busy must not raise OpenChanged";
        // Drops the events of the busy writes, so that the later check sees only what the open
        // writes raise.
        busy.values.clear();
        for (bool value : c.Writes) {
            occupied.SetIsOpen(value);
        }
        EXPECT_EQ(open.values, c.Raised) << c.Name;
        EXPECT_TRUE(busy.values.empty()) << c.Name << ": setting open must not raise BusyChanged";
        occupied.OpenChanged().Remove<&Recorder::OnChanged>(&open);
        occupied.BusyChanged().Remove<&Recorder::OnChanged>(&busy);
    }
}

} // namespace
