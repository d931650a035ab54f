#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace Engine::Resources {

namespace {

#ifdef GROCER_DATA_DIR
constexpr const char* DataDir = GROCER_DATA_DIR;
#else
constexpr const char* DataDir = "data";
#endif

std::string& CurrentRoot() {
    static std::string root = DefaultRoot();
    return root;
}

std::optional<std::string> ReadFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::string> LoadText(const std::string& path) {
    const std::string base = CurrentRoot() + "/Resources/" + path;
    if (auto text = ReadFile(base + ".json")) {
        return text;
    }
    return ReadFile(base + ".txt");
}

void SetRoot(std::string root) { CurrentRoot() = std::move(root); }

const std::string& Root() { return CurrentRoot(); }

const std::string& DefaultRoot() {
    static const std::string root = DataDir;
    return root;
}

} // namespace Engine::Resources
