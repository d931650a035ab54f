#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

namespace LocalizationTests {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A table in the resource form: {"Values":[{"Key":..,"Value":..}]}. Keys and values here
// need no escaping.
inline std::string Table(const Entries& entries) {
    std::string json = "{\"Values\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        json += (i == 0 ? "" : ",");
        json += "{\"Key\":\"" + entries[i].first + "\",\"Value\":\"" + entries[i].second + "\"}";
    }
    return json + "]}";
}

// A data folder of its own for one test: resources are read from it while it lives, and it
// is removed afterwards. Tests run in parallel processes, so the name carries the process id.
class TableFolder {
public:
    TableFolder() : _previousRoot(Engine::Resources::Root()) {
        static std::atomic<int> counter{0};
        _root = std::filesystem::path(testing::TempDir()) /
                ("grocer-tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_root / "Resources" / "Localization");
        Engine::Resources::SetRoot(_root.string());
    }
    ~TableFolder() {
        Engine::Resources::SetRoot(_previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    // Writes Resources/Localization/<language><extension>.
    void Write(const std::string& language, const std::string& text, const std::string& extension = ".json") {
        std::ofstream(_root / "Resources" / "Localization" / (language + extension)) << text;
    }

private:
    std::string _previousRoot;
    std::filesystem::path _root;
};

} // namespace LocalizationTests
