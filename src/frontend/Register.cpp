#include "frontend/Register.h"

#include "frontend/Credits.h"
#include "frontend/IntroStory.h"
#include "frontend/MainMenu.h"
#include "frontend/MusicControl.h"
#include "frontend/Naming.h"
#include "frontend/Password.h"
#include "frontend/Quitting.h"
#include "frontend/RoomControl.h"
#include "frontend/SettingsScreen.h"
#include "frontend/Title.h"
#include "frontend/Warning.h"
#include "ui/Depths.h"

namespace corvie {

void registerFrontend(ObjectTypes& types) {
    types.add<objWarningScreen>("objWarningScreen");
    types.add<objIntroStory>("objIntroStory");
    types.add<objTitle>("objTitle", {.sprite = "sprTitle", .scale = 4, .frameSpeed = 0.5});
    types.add<objTip>("objTip");
    types.add<objNameYourself>("objNameYourself");
    types.add<objYourNameShow>("objYourNameShow");
    types.add<objYourNameShowNoPossible>("objYourNameShowNoPossible");
    types.add<objSettings>("objSettings", {.depth = depths::menu});
    types.add<objPasswordPass>("objPasswordPass");
    types.add<objPasswordShow>("objPasswordShow");
    types.add<objTitle2>("objTitle2");
    types.add<objCredits>("objCredits");

    types.add<objQuitting>("objQuitting", {.depth = depths::overlay, .persistent = true});
    types.add<objRoomControl>("objRoomControl", {.depth = depths::overlay});
    types.add<objMusicControl>("objMusicControl", {.visible = false});
    types.add<objMusicControl>("objMusicControl_Backup", {.visible = false}, objMusicControl::Kind::backup);
}

} // namespace corvie
