#pragma once

#include <string>

namespace Engine {

class Guid {
public:
    // A random (version 4) GUID in its 36-character lower-case form,
    // for example "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
    static std::string NewGuid();
};

} // namespace Engine
