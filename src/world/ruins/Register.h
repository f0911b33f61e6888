/*
 * Declares the single call that adds the ruins' object types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerRuins(ObjectTypes& types);

} // namespace corvie
