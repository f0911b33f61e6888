#include "frontend/Register.h"

#include "frontend/MusicControl.h"
#include "frontend/Quitting.h"
#include "runtime/ObjectTypes.h"
#include "ui/Depths.h"

namespace corvie {

void registerFrontend(ObjectTypes& types) {
    types.add<objQuitting>("objQuitting", {.depth = depths::overlay, .persistent = true});
    types.add<objMusicControl>("objMusicControl", {.visible = false});
    types.add<objMusicControl>("objMusicControl_Backup", {.visible = false}, objMusicControl::Kind::backup);
}

} // namespace corvie
