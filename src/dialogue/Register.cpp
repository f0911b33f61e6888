/*
 * Passes the type registry straight on to registerDirector and adds nothing itself.
 */
#include "dialogue/Register.h"

#include "dialogue/Director.h"

namespace corvie {

void registerDialogue(ObjectTypes& types) {
    registerDirector(types);
}

} // namespace corvie
