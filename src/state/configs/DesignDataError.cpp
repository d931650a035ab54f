/*
 * Joins file, optional field and message into the what() text of a design data fault.
 */
#include "state/configs/DesignDataError.h"

#include <utility>

namespace Game::Core {

namespace {

std::string Describe(const std::string& file, const std::string& field, const std::string& message) {
    if (field.empty()) {
        return file + ": " + message;
    }
    return file + ": field \"" + field + "\": " + message;
}

} // namespace

// The base is initialised before the members, so Describe reads both strings before they are moved
// from.
DesignDataError::DesignDataError(std::string file, std::string field, const std::string& message)
    : std::runtime_error(Describe(file, field, message)), _file(std::move(file)), _field(std::move(field)) {}

} // namespace Game::Core
