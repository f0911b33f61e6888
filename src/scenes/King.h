#pragma once

#include "dialogue/Vocabulary.h"
#include "world/ruins/Borval.h"

/// The king's manner and his stage directions, shared by all his scenes.
namespace corvie::scenes {

/// He is never in a hurry.
inline Page king(BorvalFace face, Text words) {
    return borval(face, std::move(words)).slow(2);
}

/// The king, if this is that room and he is in it.
inline const objBorval* kingIn(Director& d, std::string_view room) {
    return d.world().inRoom(room) ? d.world().first<objBorval>() : nullptr;
}

inline Condition kingAt(std::string_view room, StoryEvent event) {
    return [=](Director& d) { return kingIn(d, room) && global.event == event; };
}

inline Effect kingWalks(Facing facing, Point velocity) {
    return [=](Director& d) { d.each<objBorval>([=](auto& him) { him.walk(facing, velocity); }); };
}

} // namespace corvie::scenes
