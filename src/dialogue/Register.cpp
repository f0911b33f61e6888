#include "dialogue/Register.h"

#include "dialogue/Director.h"
#include "ui/Depths.h"

namespace corvie {

void registerDialogue(ObjectTypes& types) {
    types.add<objGLOBALDIALOGUE>("objGLOBALDIALOGUE", {.depth = depths::textBox});
}

} // namespace corvie
