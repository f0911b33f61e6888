/*
 * Declares the single call that registers the battle's object types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerBattle(ObjectTypes& types);

} // namespace corvie
