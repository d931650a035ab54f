/*
 * Composes the text of a data error from its location and problem, and keeps both beside the text.
 * InInstance extends the finished message rather than composing a new one, so the inner location
 * survives while the error passes outward through nested instances.
 */
#include "engine/serialization/SceneFileError.h"

#include <utility>

namespace Engine {

SceneFileError::SceneFileError(Location where, std::string problem)
    : SceneFileError(where, problem, Compose(where, problem)) {}

SceneFileError::SceneFileError(Location where, std::string problem, std::string message)
    : std::runtime_error(message), _where(std::move(where)), _problem(std::move(problem)) {}

// Starts from what(), so repeated calls add one suffix each, innermost instance first; Where() and
// Problem() stay those of the original error.
SceneFileError SceneFileError::InInstance(const std::string& instancePath, const std::string& file) const {
    std::string message = what();
    message += " (in the instance \"" + instancePath + "\" of " + file + ")";
    return SceneFileError(_where, _problem, std::move(message));
}

std::string SceneFileError::Compose(const Location& where, const std::string& problem) {
    std::string message;
    const auto part = [&message](const std::string& text) {
        message += text;
        message += ": ";
    };
    if (!where.File.empty()) {
        part(where.File);
    }
    if (!where.NodePath.empty()) {
        part("node \"" + where.NodePath + "\"");
    }
    if (!where.Component.empty()) {
        part("component " + where.Component);
    }
    if (!where.Field.empty()) {
        part("field \"" + where.Field + "\"");
    }
    return message + problem;
}

} // namespace Engine
