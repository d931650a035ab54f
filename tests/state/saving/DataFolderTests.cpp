/*
 * Runs the choice of the data folder against the real environment of the process: an override
 * comes first, then GROCER_DATA_HOME, XDG_DATA_HOME and HOME, and an empty value counts as not
 * set. The environment and the override outlive a test, so the fixture notes the variables before
 * each test and restores them after it.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataFolder.h"

namespace {

// Sets the environment variables the data folder depends on and puts them back afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    // A variable that a test sets must be listed here, or its change stays for the tests that
    // follow.
    static constexpr const char* Variables[] = {"GROCER_DATA_HOME", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An empty optional means not set, which is different from set to an empty text.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        Engine::DataFolder::ClearOverride();
    }

    void TearDown() override {
        Engine::DataFolder::ClearOverride();
        for (const auto& [name, value] : _saved) {
            Set(name.c_str(), value ? value->c_str() : nullptr);
        }
    }

    static void Set(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(DataFolderTest, ChoosesTheFirstSourceThatIsSetAndNotEmpty) {
    struct Case {
        const char* Override;
        const char* GrocerDataHome;
        const char* XdgDataHome;
        const char* Home;
        const char* Expected;
    };
    // A null pointer leaves the variable unset, while "" sets it to nothing. GROCER_DATA_HOME is
    // used as it stands, and the other two get a subfolder.
    const Case cases[] = {
        {"/from/override", "/grocer/home", "/xdg", "/home/p", "/from/override"},
        {nullptr, "/grocer/home", "/xdg", "/home/p", "/grocer/home"},
        {nullptr, "", "/xdg", "/home/p", "/xdg/grocer"},
        {nullptr, nullptr, "/xdg", "/home/p", "/xdg/grocer"},
        {nullptr, nullptr, "", "/home/p", "/home/p/.local/share/grocer"},
        {nullptr, nullptr, nullptr, "/home/p", "/home/p/.local/share/grocer"},
    };
    for (const Case& c : cases) {
        // Otherwise the override of the first row would win in all later rows.
        Engine::DataFolder::ClearOverride();
        if (c.Override) {
            Engine::DataFolder::SetOverride(c.Override);
        }
        Set("GROCER_DATA_HOME", c.GrocerDataHome);
        Set("XDG_DATA_HOME", c.XdgDataHome);
        Set("HOME", c.Home);
        EXPECT_EQ(Engine::DataFolder::Path(), std::filesystem::path(c.Expected)) << "expected " << c.Expected;
    }
}

TEST_F(DataFolderTest, ClearingTheOverrideFallsBackAndNothingIsCreated) {
    Set("GROCER_DATA_HOME", "/surely/not/existing/grocer-data");
    Engine::DataFolder::SetOverride("/elsewhere");
    // An empty path must work like ClearOverride, not as a folder without a name.
    Engine::DataFolder::SetOverride({});
    EXPECT_EQ(Engine::DataFolder::Path(), std::filesystem::path("/surely/not/existing/grocer-data"));
    EXPECT_FALSE(std::filesystem::exists("/surely/not/existing/grocer-data"));
}

} // namespace
