#pragma once

#include <filesystem>

namespace Engine {

// The application's persistent data folder, where the saved state lives. Path() looks in order:
//   1. the override set with SetOverride (the command line's choice),
//   2. the environment variable GROCER_DATA_HOME, when set and not empty,
//   3. $XDG_DATA_HOME/grocer, when XDG_DATA_HOME is set and not empty,
//   4. $HOME/.local/share/grocer (the user database's home folder when HOME is unset or empty).
// The folder is not created here; whoever writes into it does that.
class DataFolder {
public:
    DataFolder() = delete;

    // Throws InvalidOperationError when no home folder can be found at all.
    static std::filesystem::path Path();

    // An empty path removes the override.
    static void SetOverride(std::filesystem::path path);
    static void ClearOverride() { SetOverride({}); }
};

} // namespace Engine
