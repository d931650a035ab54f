/*
 * Checks the cloud storage that stores nothing: Load answers once through the Loaded event, before
 * it returns, and gives back nothing of what was saved before.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "state/saving/EmptyCloudStorage.h"

namespace {

TEST(EmptyCloudStorage, LoadAnswersAtOnceWithAnEmptyTextAndSaveKeepsNothing) {
    Zelt::Saving::EmptyCloudStorage storage;
    Zelt::Saving::ICloudStorage& cloud = storage;
    std::vector<std::string> loaded;
    cloud.Loaded().Add([&](const std::string& text) { loaded.push_back(text); });

    cloud.Save("a saved game");
    cloud.Load();
    EXPECT_EQ(loaded, std::vector<std::string>{""}) << "Load must raise Loaded once, with nothing in it";
}

} // namespace
