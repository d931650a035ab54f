#pragma once

#include <optional>
#include <string>
#include <vector>

// Assets shipped with the game, looked up by resource path ("Localization/English").
// A text path names the file "<root>/Resources/<path>.json", or "<root>/Resources/<path>.txt"
// when there is no .json file; a picture path names "<root>/Resources/<path>.png" (loaded by
// Bitmap::LoadPicture). The root starts as the game's data folder.
namespace Engine::Resources {

// The whole text of the asset, or nothing when no such file can be read.
std::optional<std::string> LoadText(const std::string& path);

// The resource paths of the text assets in a folder ("Game/Shelves" or "Game/Shelves/"), sorted
// by byte order, each once even when both a .json and a .txt file stand for it. With
// `recursive` the sub-folders are walked too. A missing folder has no assets. Other files
// (notes, pictures) are not assets and are left out.
std::vector<std::string> List(const std::string& folder, bool recursive);

// The file a resource path reads from: the .json file when it exists, otherwise the .txt file
// when that exists, otherwise the .json file's name. For messages that point a designer at a file.
std::string FileName(const std::string& path);

// The file a picture's resource path reads from.
std::string PictureFileName(const std::string& path);

// Points the loader at another data folder (tests point it at their fixtures).
void SetRoot(std::string root);
const std::string& Root();
// The data folder the game ships with.
const std::string& DefaultRoot();

} // namespace Engine::Resources
