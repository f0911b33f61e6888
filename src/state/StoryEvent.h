#pragma once

namespace corvie {

/// How far the story has come. Each step is named for what has just happened, or for what the story now waits for.
///
/// The steps are compared by their order (`global.event < StoryEvent::kingGone`) in some thirty places: who stands
/// where, which scene plays, which door leads on, whether monsters roam. The save file holds the number of the step.
/// So the numbers are both the order and the saves' values, and none may move. A new step goes at the end, on the
/// line above `pastTheLast`, with the next number; `lastStoryEvent` follows by itself. A step in the middle of the
/// story cannot be made by renumbering those after it, for a save written before would then load as another step.
/// It would take either a number at the end and an order kept apart from the numbers, which every one of those
/// comparisons would then use, or a version in the save file and a load that moves an older save's numbers up.
enum class StoryEvent : int {
    // The ruined home
    asleep = 0,             ///< a new game: she has not woken up yet
    awake = 1,              ///< she stood up in the first room; Zib waits in the next one
    zibMet = 2,             ///< Zib has bitten her and the king has bound the bite; she is to follow him
    kingAtTheTree = 3,      ///< she has come to the dead tree, where the king waits
    kingLeadsToPuzzles = 4, ///< the king walked on from the tree; he waits in the puzzle hall
    puzzlesExplained = 5,   ///< he has told her about the puzzles; he waits at the hall's far end
    kingLeadsToDummy = 6,   ///< he walked on from the puzzle hall; he waits in the practice yard
    lessonPromised = 7,     ///< he will teach her to fight; he walks to the dummy
    dummyLesson = 8,        ///< he stands beside the dummy; the training battle waits
    dummyFought = 9,        ///< the training battle is over; he praises or warns her, then the spikes
    thrownOverSpikes = 10,  ///< he threw her over the spikes and took another way; the swarm's victim waits
    swarmFed = 11,          ///< the swarm ate its victim; Zib waits to walk with her
    zibExplained = 12,      ///< Zib has walked with her and made its proposal; the king waits at his door
    welcomedHome = 13,      ///< the king greeted her at his door; he waits in the hall
    houseOpen = 14,         ///< he went to make tea and she may look round; he calls when she goes down to the cellar
    cellarBolted = 15,      ///< she has bolted the cellar door and he pounds on it; Zib waits in the hallway
    zibLeadsThrough = 16,   ///< Zib runs ahead through the maze; the king waits below
    kingFaced = 17,         ///< she has reached the king's room; his questions and the fight
    kingGone = 18,          ///< the king is spared or dust; Zib's verdict waits at the last gate
    // Karnox
    zibJoined = 19,         ///< Zib rides with her now; a silhouette runs ahead
    silhouetteFled = 20,    ///< the silhouette ran out of sight; a shadow waits in the hallway
    shadowFaded = 21,       ///< the shadow faded as she came near; Gorlath lies in wait
    ambushed = 22,          ///< Gorlath caught her in the dark and offers a hug
    gorlathIntroduced = 23, ///< the hug is given or refused; Gorlath says who he is
    runningForCover = 24,   ///< he hurries her off to hide; the kick waits
    zoltArrives = 25,       ///< she was kicked behind a cactus, and Zolt walks in
    zoltWalkedOff = 26,     ///< Zolt walked off without seeing her; Gorlath's apology waits
    brothersMet = 27,       ///< Gorlath walked on; Zolt waits in the next room
    zoltsPuzzle = 28,       ///< Zolt caught up with her and shows off his puzzle
    grabbed = 29,           ///< Zolt has seized her, until he throws her down
    quizAhead = 30,         ///< thrown down; Zolt's quiz
    noQuiz = 31,            ///< he asks her nothing; he has more to say
    quizOver = 32,          ///< Zolt went off; Gorlath's verdict waits
    guardAhead = 33,        ///< Gorlath walked on; the guard's stand waits, its head down
    guardChallenges = 34,   ///< the guard's head came up, and it challenges her
    guardFought = 35,       ///< the guard's battle has begun or ended; Gorlath waits at the crossroads with advice
    maze = 36,              ///< she has come to the geyser maze; Zolt waits at its mouth
    mazeExplained = 37,     ///< Zolt tells her about his maze
    cactusWorn = 38,        ///< she crosses the maze with a cactus on her head
    mazeCrossed = 39,       ///< she reached Zolt's end of the maze; his boast and send-off
    hotDogStand = 40,       ///< the maze is down; Gorlath sells hot dogs at his stand, and the boat waits
    boatRidden = 41,        ///< the boat has crashed at the far shore; Zolt's traps wait
    trapRun = 42,           ///< Zolt's trap machine chases her, until it breaks down
    trapsBroken = 43,       ///< Zolt fled his broken machine; Gorlath waits there and in the town
    gorlathSmoking = 44,    ///< Gorlath smokes at the town's gate
    townGreeting = 45,      ///< he greets her at the gate
    supperOffered = 46,     ///< he comes down to her and asks her to supper
    toTheDiner = 47,        ///< they go to the diner, where he sits down with her
    atTheTable = 48,        ///< they sit at the table; he grants her one go at questions
    questions = 49,         ///< she picks her questions from the menu
    questionsDone = 50,     ///< she has finished asking; his turn
    gorlathLeansIn = 51,    ///< he leans in to warn Zib
    zibWarned = 52,         ///< he has warned Zib and stepped back; his goodbye
    supperOver = 53,        ///< he said goodbye and left the table; a costumed stranger waits
    duelCalled = 54,        ///< the stranger called her to a duel at the end of the town
    // A new step goes above this line.
    pastTheLast ///< one past the last step, and no step itself: a load refuses it, and no switch is over the steps
};

constexpr StoryEvent firstStoryEvent = StoryEvent::asleep;
constexpr StoryEvent lastStoryEvent = static_cast<StoryEvent>(static_cast<int>(StoryEvent::pastTheLast) - 1);

/// `steps` further on, or back if it is negative, and never beyond the first or the last step. For the console's keys.
StoryEvent storyEventAfter(StoryEvent event, int steps);

} // namespace corvie
