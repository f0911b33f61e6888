/*
 * Declares the single call that registers the world's object types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerWorld(ObjectTypes& types);

} // namespace corvie
