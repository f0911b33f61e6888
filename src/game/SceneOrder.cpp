#include "game/SceneOrder.h"

#include "scenes/Scenes.h"

namespace corvie {
namespace {

// The order would matter where two blocks are live at once: the later one's words show. Nowhere are two today, and the
// playthroughs and the room check fail, naming both, wherever the director finds two.
constexpr Script (*stretches[])() = {
    // Save points and storage boxes.
    scenes::saveAndStorage,
    // The props and bystanders of the Re-ruined Home.
    scenes::ruinsProps,
    scenes::townProps,
    scenes::theSwarm,
    // The props of the king's house.
    scenes::houseProps,
    // What stands about in the desert.
    scenes::desertProps,
    // The props, bystanders and shopkeepers of Karnox.
    scenes::karnoxProps,
    // The burger clerk by the toxic lake.
    scenes::fritlowsHoliday,
    // Zib bites, and the king comes to the rescue.
    scenes::meetingZib,
    // The king leads her through the ruins and into his house.
    scenes::kingsGuidance,
    scenes::kingsWelcome,
    // The basement maze and the king's room.
    scenes::kingsBasement,
    // Zib's walk, the basement hallway and the last room of the ruins.
    scenes::zibsWalk,
    scenes::zibsVerdict,
    // The ghost in the alley.
    scenes::lankrigsAlley,
    // Gorlath, from the dark hallway to his tip at the crossroads.
    scenes::meetingGorlath,
    // Gorlath's sentry station and his hot dogs.
    scenes::sentryStation,
    // Gorlath in town, and at the diner's table.
    scenes::gorlathInTown,
    // What she may ask him there.
    scenes::dinerQuestions,
    // Zolt arrives, and holds his quiz.
    scenes::meetingZolt,
    // Zolt's maze.
    scenes::zoltsMaze,
    // Zolt's trap machine.
    scenes::zoltsTraps,
    // The costume, the duel room and the king's son.
    scenes::costumeAndDuel,
};

} // namespace

Script wholeScript() {
    Script script;
    for (const auto stretch : stretches) {
        for (Block& block : stretch()) script.push_back(std::move(block));
    }
    return script;
}

} // namespace corvie
