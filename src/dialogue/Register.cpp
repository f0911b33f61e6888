#include "dialogue/Register.h"

#include "dialogue/Director.h"
#include "dialogue/TextBox.h"

namespace corvie {

void registerDialogue(ObjectTypes& types) {
    types.add<objGLOBALDIALOGUE>("objGLOBALDIALOGUE", {.depth = textBox::depth});
}

} // namespace corvie
