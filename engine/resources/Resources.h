#pragma once

#include <optional>
#include <string>

// Text assets shipped with the game, looked up by resource path ("Localization/English").
// A path names the file "<root>/Resources/<path>.json", or "<root>/Resources/<path>.txt"
// when there is no .json file. The root starts as the game's data folder.
namespace Engine::Resources {

// The whole text of the asset, or nothing when no such file can be read.
std::optional<std::string> LoadText(const std::string& path);

// Points the loader at another data folder (tests point it at their fixtures).
void SetRoot(std::string root);
const std::string& Root();
// The data folder the game ships with.
const std::string& DefaultRoot();

} // namespace Engine::Resources
