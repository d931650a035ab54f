#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The platform's small key-value store for settings that live outside the saved game (the
// audio switches, for example). Each key holds an int or a text.
//
// The store is the file "preferences.json" in the persistent data folder (DataFolder::Path()),
// a JSON object of keys to numbers and strings. It is read on first use and written whole,
// through a temporary file and a rename, on every change and on Save(), so a crash leaves
// either the old file or the new one. A file that cannot be read is copied aside as
// "preferences.json.unreadable", a warning is logged and the store starts empty.
//
// Main thread only.
class Preferences {
public:
    Preferences() = delete;

    static constexpr const char* FileName = "preferences.json";
    static constexpr const char* UnreadableSuffix = ".unreadable";

    // The int under the key; defaultValue when the key is missing or holds a text.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    // The text under the key; defaultValue when the key is missing or holds an int.
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the file now. Failures to write are logged as warnings; the values stay in memory.
    static void Save();

    // For tests: keep the store in this folder instead of the data folder, and read it again
    // from there on next use.
    static void SetFolder(std::filesystem::path folder);
    // For tests: forget the values and the folder; the next use reads the data folder's file.
    static void Reset();
};

} // namespace Engine
