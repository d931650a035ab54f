#pragma once

// Forward declarations for headers that only name the serialization types (a component that
// declares `static void Describe(Engine::Fields<T>& f);`).
namespace Engine {

class ComponentRegistry;
class DataValue;
class FieldAccess;
template <typename T>
class Fields;
class SceneFileError;
class SceneFiles;
class Template;

} // namespace Engine
