/*
 * Builds the pages, conditions and effects that scenes are written with. Page makers only fill in
 * a description, and nothing happens until the director reaches it. Conditions and effects are
 * closures that own their arguments and receive the Director when they are called.
 */
#include "dialogue/Vocabulary.h"

namespace corvie::scenes {

// Leaves the expression unset, which is what tells this page from one made by withFrame().
Page Speaking::operator()(Text words) const {
    return {.text = std::move(words), .delivery = {.speaker = speaker}};
}

Page Speaking::withFrame(int frame, Text words) const {
    return {.text = std::move(words), .delivery = {.speaker = speaker, .expression = frame}};
}

Page ask(Text question, std::string left, std::string right) {
    return say(std::move(question)).choice(std::move(left), std::move(right));
}

Page waitForAnswer() {
    return say("").waiting();
}

Text oneOf(const std::vector<Text>& texts) {
    return Text::oneOf(texts);
}

Page close(int frames) {
    return {.kind = Page::Kind::close, .frames = frames};
}

Page handOver() {
    return {.kind = Page::Kind::handOver};
}

Page chain() {
    return {.kind = Page::Kind::chain};
}

Page jumpTo(std::string label) {
    return {.kind = Page::Kind::jump, .target = std::move(label)};
}

// Shares its kind with jumpTo() but leaves the target unset, which stands for the next page.
Page skipPage() {
    return {.kind = Page::Kind::jump};
}

// The name is moved into the closure because the key is tested long after the argument has gone.
Condition playerNear(std::string typeName, double radius) {
    return [typeName = std::move(typeName), radius](Director& d) { return d.playerNear(typeName, radius); };
}

Condition probeNear(std::string typeName, double radius) {
    return [typeName = std::move(typeName), radius](Director& d) { return d.probeNear(typeName, radius); };
}

Effect playSound(std::string sound) {
    return [sound = std::move(sound)](Director& d) { d.audio().play(sound); };
}

Effect startMusic(std::string track) {
    return [track = std::move(track)](Director& d) { d.audio().loopUnlessPlaying(track); };
}

Effect stopMusic(std::string track) {
    return [track = std::move(track)](Director& d) { d.audio().stop(track); };
}

Effect pauseMusic(std::string track) {
    return [track = std::move(track)](Director& d) { d.audio().pause(track); };
}

Effect resumeMusic(std::string track) {
    return [track = std::move(track)](Director& d) { d.audio().resume(track); };
}

// Reads the director's position when the effect runs, not when the page is built.
Effect create(std::string typeName) {
    return [typeName = std::move(typeName)](Director& d) { d.world().make(typeName, d.position()); };
}

Effect setEvent(StoryEvent event) {
    return [event] { global.event = event; };
}

} // namespace corvie::scenes
