/*
 * Declares the one call that registers the dialogue's object types.
 */
#pragma once

namespace corvie {

class ObjectTypes;

void registerDialogue(ObjectTypes& types);

} // namespace corvie
