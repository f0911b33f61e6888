/*
 * Declares the function that enters the caves' object types into a registry.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerCaves(ObjectTypes& types);

} // namespace corvie
