#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "support/TemporaryFolder.h"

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
        std::filesystem::create_directories(_folder.Path() / "Resources" / "Localization");
        Engine::Resources::SetRoot(_folder.Path().string());
    }
    ~TableFolder() { Engine::Resources::SetRoot(_previousRoot); }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    // Writes Resources/Localization/<language><extension>.
    void Write(const std::string& language, const std::string& text, const std::string& extension = ".json") {
        std::ofstream(_folder.Path() / "Resources" / "Localization" / (language + extension)) << text;
    }

private:
    TestSupport::TemporaryFolder _folder{"grocer-tables"};
    std::string _previousRoot;
};

} // namespace LocalizationTests
