#include "engine/core/Preferences.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <variant>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

using Entry = std::variant<int, std::string>;

struct Store {
    std::optional<fs::path> Folder; // the tests' folder; otherwise the data folder
    bool IsLoaded = false;
    std::map<std::string, Entry> Entries;
};

Store& Current() {
    static Store store;
    return store;
}

fs::path FolderOf(const Store& store) { return store.Folder ? *store.Folder : DataFolder::Path(); }

void Warn(const std::string& message) { Log::Warning("[Preferences] " + message); }

// The entries of the file's text, or nothing with the reason when it is not a JSON object of
// ints and strings.
std::optional<std::map<std::string, Entry>> Parse(const std::string& text, std::string& reason) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        reason = "it is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, Entry> entries;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            entries.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            entries.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else {
            reason = "the value of \"" + key + "\" is neither a 32-bit integer nor a text";
            return std::nullopt;
        }
    }
    return entries;
}

// Keeps the bad file for whoever wants to look at it; the next write replaces the original.
void KeepAside(const fs::path& file) {
    fs::path aside = file;
    aside += Preferences::UnreadableSuffix;
    std::error_code error;
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing, error);
    if (error) {
        Warn("Cannot copy " + file.string() + " to " + aside.string() + ": " + error.message());
    }
}

void Load(Store& store) {
    store.IsLoaded = true;
    store.Entries.clear();
    const fs::path file = FolderOf(store) / Preferences::FileName;
    std::error_code error;
    if (!fs::exists(file, error)) {
        return; // a first start: nothing stored yet
    }
    std::ifstream stream(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string reason = "it cannot be read";
    std::optional<std::map<std::string, Entry>> entries;
    if (stream && !stream.bad()) {
        entries = Parse(text, reason);
    }
    if (!entries) {
        KeepAside(file);
        Warn("The file " + file.string() + " is unusable (" + reason + "); it is kept as " + file.string() +
             Preferences::UnreadableSuffix + " and the preferences start empty");
        return;
    }
    store.Entries = std::move(*entries);
}

Store& Loaded() {
    Store& store = Current();
    if (!store.IsLoaded) {
        Load(store);
    }
    return store;
}

std::string ToJson(const std::map<std::string, Entry>& entries) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    return document.dump(2) + "\n";
}

void Write(const Store& store) {
    const fs::path folder = FolderOf(store);
    const fs::path file = folder / Preferences::FileName;
    // Beside the target, so that the rename stays on one file system; the process id keeps two
    // games sharing a folder from writing into one temporary file.
    fs::path temporary = file;
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    std::error_code error;
    fs::create_directories(folder, error);
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << ToJson(store.Entries);
        stream.close();
        if (!stream) {
            fs::remove(temporary, error);
            Warn("Cannot write " + temporary.string() + "; the preferences are not saved");
            return;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        Warn("Cannot replace " + file.string() + ": " + error.message() + "; the preferences are not saved");
        fs::remove(temporary, error);
    }
}

void Change(const std::string& key, Entry value) {
    Store& store = Loaded();
    auto [found, inserted] = store.Entries.try_emplace(key, value);
    if (!inserted) {
        if (found->second == value) {
            return;
        }
        found->second = std::move(value);
    }
    Write(store);
}

} // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const Store& store = Loaded();
    const auto found = store.Entries.find(key);
    if (found == store.Entries.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) { Change(key, value); }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const Store& store = Loaded();
    const auto found = store.Entries.find(key);
    if (found == store.Entries.end()) {
        return defaultValue;
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) { Change(key, value); }

bool Preferences::HasKey(const std::string& key) { return Loaded().Entries.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    if (store.Entries.erase(key) != 0) {
        Write(store);
    }
}

void Preferences::Save() { Write(Loaded()); }

void Preferences::SetFolder(fs::path folder) {
    Store& store = Current();
    store = Store{};
    store.Folder = std::move(folder);
}

void Preferences::Reset() { Current() = Store{}; }

} // namespace Engine
