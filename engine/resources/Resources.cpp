/*
 * Turns resource paths into file names under the current root and reads or lists the text assets
 * there. The root is held in one shared string, and each call builds its paths from it anew, so
 * SetRoot takes effect from the next call on. File problems come back as an empty optional or a
 * shorter list, and text files are looked for as .json before .txt.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Errors.h"

namespace Engine::Resources {

namespace {

#ifdef GROCER_DATA_DIR
constexpr const char* DataDir = GROCER_DATA_DIR;
#else
constexpr const char* DataDir = "data";
#endif

// Starts as a copy of the default on first use, so SetRoot never alters DefaultRoot, and
// SetRoot(DefaultRoot()) restores the start state.
std::string& CurrentRoot() {
    static std::string root = DefaultRoot();
    return root;
}

std::string ResourcesFolder() { return CurrentRoot() + "/Resources/"; }

// Binary mode keeps line endings as stored. An empty file gives an empty string, which differs
// from the nullopt of a failed read.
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

// The comparison is exact, so a file ending in ".JSON" is not listed.
bool IsAssetExtension(const std::filesystem::path& file) {
    const std::filesystem::path extension = file.extension();
    return extension == ".json" || extension == ".txt";
}

// "Game/Shelves/" and "Game/Shelves" name the same folder; so does "" and "/" (the whole tree).
std::string TrimSlashes(const std::string& folder) {
    std::size_t begin = 0;
    std::size_t end = folder.size();
    while (begin < end && folder[begin] == '/') {
        ++begin;
    }
    while (end > begin && folder[end - 1] == '/') {
        --end;
    }
    return folder.substr(begin, end - begin);
}

template <typename Walker>
void Collect(Walker walker, const std::filesystem::path& resources, std::vector<std::string>& paths) {
    // A default-constructed directory iterator is the end marker for both iterator types, and one
    // whose construction failed with an error code equals it, so the loop then does not run.
    const Walker end;
    std::error_code error;
    // The error-code form of increment does not report file system errors by throwing; after one
    // the walk stops and the paths found so far are kept.
    for (; walker != end; walker.increment(error)) {
        if (error) {
            break;
        }
        const std::filesystem::directory_entry& entry = *walker;
        std::error_code statusError;
        if (!entry.is_regular_file(statusError) || !IsAssetExtension(entry.path())) {
            continue;
        }
        // "<root>/Resources/Game/Shelves/Milk.json" becomes "Game/Shelves/Milk", with forward
        // slashes on every platform.
        std::filesystem::path relative = entry.path().lexically_relative(resources);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
}

} // namespace

std::optional<std::string> LoadText(const std::string& path) {
    const std::string base = ResourcesFolder() + path;
    if (auto text = ReadFile(base + ".json")) {
        return text;
    }
    return ReadFile(base + ".txt");
}

std::vector<std::string> List(const std::string& folder, bool recursive) {
    const std::filesystem::path resources = ResourcesFolder();
    // Leading slashes must go before the join below, because appending an absolute path would
    // replace the resources folder instead of extending it.
    const std::string trimmed = TrimSlashes(folder);
    const std::filesystem::path start = trimmed.empty() ? resources : resources / trimmed;
    std::vector<std::string> paths;
    std::error_code error;
    if (!std::filesystem::is_directory(start, error)) {
        return paths;
    }
    if (recursive) {
        Collect(std::filesystem::recursive_directory_iterator(start, error), resources, paths);
    } else {
        Collect(std::filesystem::directory_iterator(start, error), resources, paths);
    }
    // unique removes only neighbouring duplicates, so the sort has to come first to bring .json
    // and .txt twins together.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::string FileName(const std::string& path) {
    const std::string base = ResourcesFolder() + path;
    std::error_code error;
    // Only existence is tested here, whereas LoadText also moves on to .txt when the .json file
    // exists but cannot be opened.
    if (!std::filesystem::exists(base + ".json", error) && std::filesystem::exists(base + ".txt", error)) {
        return base + ".txt";
    }
    return base + ".json";
}

std::string PictureFileName(const std::string& path) { return ResourcesFolder() + path + ".png"; }

void SetRoot(std::string root) { CurrentRoot() = std::move(root); }

const std::string& Root() { return CurrentRoot(); }

const std::string& DefaultRoot() {
    static const std::string root = DataDir;
    return root;
}

} // namespace Engine::Resources
