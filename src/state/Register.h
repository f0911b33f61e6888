/*
 * Declares the single entry point that registers all the state modules' types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerState(ObjectTypes& types);

} // namespace corvie
