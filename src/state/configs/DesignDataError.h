#pragma once

#include <stdexcept>
#include <string>

namespace Game::Core {

// A fault in the design data files: names the file and, where there is one, the field, for
// example: data/Resources/Game/Shelves/Shelf03.json: field "ProductId": no product with id 12
class DesignDataError : public std::runtime_error {
public:
    DesignDataError(std::string file, std::string field, const std::string& message);

    const std::string& File() const { return _file; }
    // Empty when the fault lies in the file as a whole (unreadable, not JSON).
    // Nested fields are written with dots: "Upgradable.MaximumLevel".
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

} // namespace Game::Core
