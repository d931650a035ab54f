/*
 * Registers nothing, as a cashier figure has no fields to load from the scene.
 */
#include "world/service/Cashier.h"

#include "engine/serialization/Fields.h"

void Cashier::Describe(Engine::Fields<Cashier>& /*f*/) {}
