#pragma once

#include <string>
#include <string_view>

#include "engine/serialization/DataValue.h"

namespace Engine {

class Component;

// The designer-set fields of a registered component, by name, in the form files write them
// (see FieldCodec.h): test fixtures set them, debug tools show them. The component's type must
// be registered in the shared ComponentRegistry.
//
//     Engine::FieldAccess::Set(ticker, "_interval", 0.25);
//     Engine::FieldAccess::Set(shelf, "_sign", "./Sign");   // a reference, resolved at once
//     std::string text = Engine::FieldAccess::Dump(ticker);
class FieldAccess {
public:
    FieldAccess() = delete;

    // Sets one field. References resolve at once, from the component's node. Throws
    // SceneFileError (node path, component, field) for an unknown type or field, a value of
    // the wrong form or a reference that does not resolve; the field keeps its value then,
    // but for a list or reference whose reading had begun.
    static void Set(Component& component, std::string_view field, const DataValue& value);
    // One field's value; a reference as a path from the scene's roots.
    static DataValue Get(Component& component, std::string_view field);
    // The component's type and node, then one line per field: `  _interval: 0.05`.
    static std::string Dump(Component& component);
};

} // namespace Engine
