/*
 * Declares the function that enters Karnox's object types into a registry.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerKarnox(ObjectTypes& types);

} // namespace corvie
