/*
 * Declares the one call that registers the menus' object types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerMenus(ObjectTypes& types);

} // namespace corvie
