/*
 * Checks a group of three tabs in which one at a time is selected, either by a click on its button
 * or by a call with its index. SetUp builds the group and records the name of each tab it
 * announces; the tests compare that record with the on/off state of the items and with ActiveTab.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "support/ui/WidgetRig.h"
#include "ui/tabs/SwitchableTabItem.h"
#include "ui/tabs/SwitchableTabs.h"

namespace {

using Zelt::UI::Tabs::SwitchableTabItem;
using Zelt::UI::Tabs::SwitchableTabs;

class Tabs : public WidgetRig::Fixture {
protected:
    SwitchableTabs* tabs = nullptr;
    std::vector<SwitchableTabItem*> items;
    std::vector<std::string> selected;

    void SetUp() override {
        // The base class comes first because the nodes made below belong to the scene it sets up.
        Fixture::SetUp();
        Engine::Node& node = Dormant("Shop tabs");
        std::vector<const Engine::Node*> tabNodes;
        for (const char* name : {"Products", "Clerks", "Cashiers"}) {
            Engine::Node& tab = node.CreateChild(name);
            AddButton(tab);
            auto& item = tab.AddComponent<SwitchableTabItem>();
            Set(item, "_button", ".");
            // All the tabs start off, so a tab that is on was turned on by the group.
            Set(item, "_isOn", false);
            items.push_back(&item);
            tabNodes.push_back(&tab);
        }
        tabs = &node.AddComponent<SwitchableTabs>();
        SetRefs(*tabs, "_tabs", tabNodes);
        // Added before the node wakes; otherwise the selection of the first tab on enabling would
        // be missed.
        tabs->Selected().Add([this](SwitchableTabItem& tab) { selected.push_back(tab.GetNode().Name()); });
        Wake(node);
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const SwitchableTabItem* item : items) {
            states.push_back(item->IsOn());
        }
        return states;
    }
    void ClickTab(int index) {
        Click(*items[static_cast<std::size_t>(index)]->GetNode().GetComponent<Engine::Button>());
    }
};

using OnOff = std::vector<bool>;
using Names = std::vector<std::string>;

TEST_F(Tabs, EnablingSelectsTheFirstTabAndAClickMovesTheSelection) {
    EXPECT_EQ(States(), (OnOff{true, false, false}));
    EXPECT_EQ(selected, Names{"Products"});
    EXPECT_EQ(tabs->ActiveTab(), items[0]);

    ClickTab(2);
    EXPECT_EQ(States(), (OnOff{false, false, true}));
    EXPECT_EQ(tabs->ActiveTab(), items[2]);
    tabs->SetActiveTab(1);
    EXPECT_EQ(States(), (OnOff{false, true, false}));
    // "Products" comes from waking, "Cashiers" from the click on index 2 and "Clerks" from the
    // call with index 1, so both ways of selecting raise the event.
    EXPECT_EQ(selected, (Names{"Products", "Cashiers", "Clerks"}));
}

TEST_F(Tabs, DisablingForgetsTheSelectionAndEnablingComesBackOnTheFirstTab) {
    ClickTab(2);
    tabs->SetEnabled(false);
    EXPECT_EQ(tabs->ActiveTab(), nullptr);
    // While the group is disabled the first item reads on although there is no active tab, so IsOn
    // alone does not tell which tab is selected.
    EXPECT_EQ(States(), (OnOff{true, false, false})) << "a hidden group shows its first tab on";
    ClickTab(1);
    EXPECT_EQ(selected.back(), "Cashiers") << "a disabled group does not hear its tabs";

    tabs->SetEnabled(true);
    EXPECT_EQ(tabs->ActiveTab(), items[0]);
    EXPECT_EQ(selected.back(), "Products");
    EXPECT_EQ(States(), (OnOff{true, false, false}));
}

TEST_F(Tabs, ATabOutsideTheGroupIsRefused) {
    // Valid indexes run from 0 to 2. The two calls try the nearest index on either side, and a
    // refused call must leave the selection as it was.
    EXPECT_THROW(tabs->SetActiveTab(3), Engine::ArgumentError);
    EXPECT_THROW(tabs->SetActiveTab(-1), Engine::ArgumentError);
    EXPECT_EQ(tabs->ActiveTab(), items[0]);
}

} // namespace
