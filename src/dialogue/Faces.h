#pragma once

/// The expressions of the portraits that the scenes show, each the frame of its picture. Where a speaker's mouth moves,
/// the frame after each is the same face speaking.
namespace corvie {

enum class BorvalFace {
    kind = 0,     ///< a tired, courtly smile
    dismayed = 2, ///< pity, or an apology
    shy = 4,      ///< a faltering smile, eyes lowered
    wistful = 6,  ///< eyes closed on better days
    alarmed = 8,  ///< he has seen blood, and cannot look away
    puzzled = 10, ///< one brow up, one ear down
    toothy = 12,  ///< pleased, and hungry
    grave = 14,   ///< a warning, looking straight at her
    weary = 16,   ///< head hung, circlet slipping
    startled = 18,
    monstrous = 20, ///< the face he hides
    searching = 22, ///< narrowed eyes that want an answer
    brokenLaugh = 24,
};

enum class BrivelFace {
    drowsy, ///< its one eye barely open
};

enum class CaddowFace {
    friendly = 0,
    curious = 2,
    bashful = 4,
    startled = 6,
    sad = 8,
    crying = 10,
    cross = 12,
    sleepy = 14,
    winking = 16,
    uneasy = 18, ///< listening to the quiet
    beaming = 20,
};

enum class GorlathFace {
    lazy = 0,     ///< lids at half mast
    drawling = 1, ///< the lazy face with the beak left ajar
    amused = 2,   ///< a sidelong look under one raised brow
    offhand = 4,  ///< eyes closed, a shrug in his voice
    gleeful = 6,  ///< cruel glee
    cold = 8,     ///< the lights gone out of his sockets
    winking = 10,
    caughtOut = 12, ///< sweating, looking anywhere else
    atEase = 14,    ///< blowing smoke rings
    sombre = 16,    ///< head bowed, remembering
    frank = 18,     ///< tired eyes that meet hers
    wrathful = 20,  ///< both sockets burning
};

enum class ZibFace {
    chirpy,      ///< a stitched smile
    delighted,   ///< the seam bursts into needles
    sly,         ///< lids lowered, a sidelong smirk
    ravenous,    ///< all mouth
    downcast,    ///< gone slack and quiet
    mockPity,    ///< head on one side
    curious,     ///< what have we here?
    playingDead, ///< the faceless doll
    shrieking,   ///< with glee; a button flies loose
    trueFace,    ///< dark, with something looking out
    confiding,   ///< a wink behind a raised paw
};

enum class ZoltFace {
    confident,  ///< his everyday grin
    pondering,  ///< one eye screwed up
    aloof,      ///< a scoffing glance aside
    deadpan,    ///< lost for words
    elated,     ///< a gasp, or a great laugh
    deadly,     ///< he means it
    wounded,    ///< pride; close to tears
    indignant,  ///< spluttering
    swaggering, ///< a challenge with a smirk
    angry,      ///< scolding
    screaming,  ///< beside himself
    glorious,   ///< chin up, admiring himself
    shifty,     ///< he has said too much
    ashamed,    ///< a groan
    solemn,     ///< head bowed, eyes closed
    resolved,   ///< a level, earnest stare
};

} // namespace corvie
