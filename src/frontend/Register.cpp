/*
 * Gathers the registrations of the front end's screens and controllers into one call, each made by
 * the function that its own header declares. A new object type here needs both its include and its
 * line in the list.
 */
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

namespace corvie {

void registerFrontend(ObjectTypes& types) {
    registerWarning(types);
    registerIntroStory(types);
    registerTitle(types);
    registerMainMenu(types);
    registerNaming(types);
    registerSettingsScreen(types);
    registerPassword(types);
    registerCredits(types);
    registerQuitting(types);
    registerRoomControl(types);
    registerMusicControl(types);
}

} // namespace corvie
