#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Designers' data that cannot be used as written: bad JSON, an unknown component type or
// field, a value of the wrong type, a reference that does not resolve, a missing template.
// The message says where, leaving out the parts that do not apply:
//     data/Scenes/Game.json: node "World/Ticker": component TimerTicker: field "_interval": expected a number, got
//     "fast"
// An error inside a template instance names the template file and the node path inside the
// template, then, for every file that instantiates it, where the instance is:
//     ... (in the instance "World/Shelf 1" of data/Scenes/Game.json)
class SceneFileError : public std::runtime_error {
public:
    struct Location {
        std::string File;
        // Names from the file's top node, separated by '/'.
        std::string NodePath;
        std::string Component;
        std::string Field;
    };

    SceneFileError(Location where, std::string problem);

    const Location& Where() const { return _where; }
    const std::string& Problem() const { return _problem; }

    // The same error seen from the file that instantiated the template it happened in.
    SceneFileError InInstance(const std::string& instancePath, const std::string& file) const;

private:
    SceneFileError(Location where, std::string problem, std::string message);

    static std::string Compose(const Location& where, const std::string& problem);

    Location _where;
    std::string _problem;
};

} // namespace Engine
