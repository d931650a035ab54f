/*
 * Creates the token that weak references share, and clears it on destruction.
 */
#include "engine/scene/Object.h"

namespace Engine {

Object::Object() : _token(std::make_shared<Object*>(this)) {}

Object::~Object() { *_token = nullptr; }

} // namespace Engine
