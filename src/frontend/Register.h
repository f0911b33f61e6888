/*
 * Declares the one call that registers the front end's object types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerFrontend(ObjectTypes& types);

} // namespace corvie
