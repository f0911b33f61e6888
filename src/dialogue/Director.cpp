/*
 * Plays a scene by walking through the numbered pages of the blocks whose keys hold, typing their
 * words and running their effects until a page closes it or no live block has a page left. Each
 * step types, reads keys, runs due effects and turns the page if its time has come; an empty page_
 * then makes step open the page at num_. Keys, timers and effects leave a page through turnTo,
 * which is why page_ is tested again after calls that may run an effect. Closing frees the heroine
 * and destroys the director, while a hand-over destroys it without freeing her.
 */
#include "dialogue/Director.h"

#include <algorithm>

#include "dialogue/TextBox.h"
#include "runtime/Fault.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "state/MainChar.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr int framesBeforeBox = 2;
constexpr int framesBeforePortrait = 2;
constexpr int framesPerMouthMove = 5;
constexpr int gapAfterTurn = 3;
constexpr int lettersBeforeHurry = 2;
constexpr int heldFramesToFinish = 2;
constexpr int heldFramesToTurn = 4;
constexpr int framesToFreeUnanswered = 3;
/// Jumps and chains take no time, so a scene that only went round in them would never give the frame back.
constexpr int mostPagesInAFrame = 64;

// If a block uses a label twice, the first page with it wins. The result is an index from 0, ready
// for num_.
int pageLabelled(const Block& block, const std::string& label) {
    const auto found = std::ranges::find(block.pages, label, &Page::name);
    if (found == block.pages.end()) throw Fault("a scene jumps to \"" + label + "\", which labels none of its pages");
    return static_cast<int>(found - block.pages.begin());
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

void objGLOBALDIALOGUE::create() {
    side_ = sideAwayFrom(playerPosition().y - view().y);
    setTimer(showBox, framesBeforeBox);
    setTimer(openMouth, framesPerMouthMove);
}

void objGLOBALDIALOGUE::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case openMouth:
        case shutMouth:
            mouthOpen_ = timer == openMouth;
            setTimer(mouthOpen_ ? shutMouth : openMouth, framesPerMouthMove);
            break;
        case showPortrait: portraitHidden_ = false; break;
        case showBox: boxShown_ = true; break;
        case autoTurn: turnPage(0); break;
    }
}

void objGLOBALDIALOGUE::step() {
    if (!world().exists<objMainChar>()) return destroy();
    // Repeated in each step, so an effect that lets her move in mid-scene is undone by the next
    // one.
    player().freeze();
    player().canMenu = true; // Shuts the menu, should a scene begin while it is open.
    if (page_) {
        type();
        if (canAnswer()) moveChoiceCursor();
        readPageKeys();
    }
    if (page_) runPageEffects();
    if (page_) turnByItself();
    // A page without text leaves page_ empty, so the loop goes straight on: a jump and the text it
    // leads to open in one step. Past the limit, the rest waits for the next step.
    for (int pages = 0; alive() && !page_ && pages < mostPagesInAFrame; ++pages) openPage();
}

void objGLOBALDIALOGUE::type() {
    const SpeakerRow& speaker = speakerRow(delivery_.speaker);
    typewriter_.step(world(), speaker.voice(delivery_.tone), speaker.gabbles ? chance().whole(2, 3) : 1);
    // Rounds off a gabbled page: with 20 letters and 18 shown, 2 are left, so the rest appears
    // now.
    if (speaker.gabbles && typewriter_.length() - typewriter_.shown() < 3) typewriter_.finish();
    // The timerLeft test lets the countdown start once, not anew in each step.
    if (portraitHidden_ && typewriter_.shown() > 0 && timerLeft(showPortrait) == 0) {
        setTimer(showPortrait, framesBeforePortrait - 1);
    }
}

void objGLOBALDIALOGUE::moveChoiceCursor() {
    // Left and right are 0 and 1 in Answer, which are also the two cursor positions.
    int position = static_cast<int>(apos);
    moveCursor(world(), position, 2, Key::Left, Key::Right);
    apos = static_cast<Answer>(position);
}

void objGLOBALDIALOGUE::readPageKeys() {
    // Such pages ignore the hurry and skip keys as well as accept.
    if (page_->turn == Page::Turn::byTimer || page_->turn == Page::Turn::never) return;
    if (acceptPressed(keys()) && typewriter_.complete()) return turnPage(gapAfterTurn);
    if (cancelPressed(keys()) && typewriter_.shown() > lettersBeforeHurry) typewriter_.finish();
    readSkipKeys();
}

// A held key finishes the words on the 2nd frame and turns the page on the 4th, then counts from 0
// again. A question resets the count once its answers show, so holding the key does not answer it.
void objGLOBALDIALOGUE::readSkipKeys() {
    if (canAnswer()) {
        skip_ = 0;
    } else if (keys().held(Key::C) || keys().held(Key::Ctrl)) {
        if (++skip_ == heldFramesToFinish) typewriter_.finish();
        if (skip_ < heldFramesToTurn) return;
        skip_ = 0;
        if (typewriter_.complete()) turnPage(0);
    }
}

void objGLOBALDIALOGUE::turnByItself() {
    if (page_->turn == Page::Turn::whenTyped && typewriter_.complete()) return turnPage(0);
    // With 10 letters the wait starts once 9 are shown. The timerLeft test keeps later steps from
    // starting it over.
    if (page_->turn == Page::Turn::byTimer && typewriter_.shown() >= typewriter_.length() - 1 &&
        timerLeft(autoTurn) == 0) {
        setTimer(autoTurn, page_->frames);
    }
}

void objGLOBALDIALOGUE::turnPage(int gap) {
    runPageEffects(); // The last letter may have appeared in this very frame.
    // An effect may have restarted the scene; going on would move num_ past the page it chose.
    if (!page_) return;
    // turnTo still runs after a close and clears the page, but step opens no other once the
    // director is no longer alive.
    if (page_->framesOfCloseOnRight && apos == Answer::right) close(*page_->framesOfCloseOnRight);
    turnTo(num_ + 1, gap);
}

// Leaves page_ empty, the signal for step to open page `num`. Stopping autoTurn keeps a wait begun
// on the old page from turning the next one.
void objGLOBALDIALOGUE::turnTo(int num, int gap) {
    num_ = num;
    gap_ = gap;
    page_.reset();
    typewriter_.start("");
    setTimer(autoTurn, 0);
}

// Asks every key afresh and keeps the Script's order. The pointers lead into the Script itself, so
// they hold only while its blocks stay in place.
std::vector<const Block*> objGLOBALDIALOGUE::liveBlocks() {
    std::vector<const Block*> live;
    for (const Block& block : world().provided<Script>()) {
        if (block.key(*this)) live.push_back(&block);
    }
    return live;
}

void objGLOBALDIALOGUE::openPage() {
    // Every page is settled before any effect runs, since an effect may change what is live.
    std::vector<std::pair<const Block*, Page>> pages;
    for (const Block* block : liveBlocks()) {
        // A block that has run out drops out: of two live blocks with 2 and 4 pages, the longer
        // plays its last two alone.
        if (num_ < std::ssize(block->pages)) pages.emplace_back(block, block->pages[num_].resolved(*this));
    }
    if (pages.empty()) return close(framesToFreeUnanswered);

    // Text goes up before the opening effects of any block, so they all find the final words in
    // place.
    for (const auto& [block, page] : pages) {
        if (page.kind == Page::Kind::text) show(page);
    }
    for (const auto& [block, page] : pages) {
        if (page.side) side_ = *page.side;
        if (page.cursorStartsLeft) apos = Answer::left;
        // Comes before the opening effects, so an effect that restarts the director overrides a
        // jump made here.
        pass(page, *block);
        for (const Effect& effect : page.openingEffects) effect(*this);
    }
    // A jump, a close or an effect may have taken the page away again.
    if (page_) runPageEffects();
}

void objGLOBALDIALOGUE::show(Page page) {
    // A second live text page replaces the words and delivery but takes over the earlier page's
    // effects, whose letters are then counted in the new words.
    if (page_) {
        append(page.frameEffects, page_->frameEffects);
        append(page.letterEffects, page_->letterEffects);
    }
    delivery_ = page.delivery;
    // The answers follow the question by a letter's time, so that even a question without words takes a moment.
    typewriter_.start(page.text.choose(chance()) + (delivery_.options ? " " : ""), delivery_.pace);
    typewriter_.pause(gap_);
    portraitHidden_ = delivery_.popsIn;
    // With flavor set, a speaker without a colour keeps the one already in use.
    colour_ = global.flavor ? speakerRow(delivery_.speaker).colour.value_or(colour_) : colours::white;
    page_ = std::move(page);
}

// A jump passes gap_ on, so the pause after a key press still comes before the text it leads to,
// whereas a chain starts at page 0 with no gap.
void objGLOBALDIALOGUE::pass(const Page& page, const Block& block) {
    switch (page.kind) {
        case Page::Kind::text: break;
        case Page::Kind::close: close(page.frames); break;
        case Page::Kind::handOver: destroy(); break;
        case Page::Kind::chain: restart(); break;
        case Page::Kind::jump: turnTo(page.target.empty() ? num_ + 1 : pageLabelled(block, page.target), gap_); break;
    }
}

void objGLOBALDIALOGUE::close(int frames) {
    if (frames > 0) {
        player().freeIn(frames);
    } else {
        player().canMove = true;
    }
    destroy();
}

void objGLOBALDIALOGUE::runPageEffects() {
    // Copied out first: an effect may restart the director, and the page is gone then.
    std::vector<Effect> due = page_->frameEffects;
    std::erase_if(page_->letterEffects, [&](const Page::LetterEffect& timed) {
        // Completing the page releases every letter effect still left: one at letter 40 on a page
        // of 30 runs then. Being erased here, each runs once.
        const bool reached = typewriter_.shown() >= timed.letter || typewriter_.complete();
        if (reached) due.push_back(timed.effect);
        return reached;
    });
    for (const Effect& effect : due) effect(*this);
}

objMainChar& objGLOBALDIALOGUE::player() const {
    return *world().first<objMainChar>();
}

// Falls back on the director's own position, since create asks before step has checked that she
// exists.
Point objGLOBALDIALOGUE::playerPosition() const {
    const auto* heroine = world().first<objMainChar>();
    return heroine ? heroine->position() : position();
}

Point objGLOBALDIALOGUE::probePosition() const {
    const auto* probe = world().first<objMainCharMask>();
    return probe ? probe->position() : playerPosition();
}

bool objGLOBALDIALOGUE::anyIn(std::string_view typeName, const Circle& circle) const {
    return std::ranges::any_of(world().all(typeName), [&](const Instance* it) { return it->shape().overlaps(circle); });
}

void registerDirector(ObjectTypes& types) {
    types.add<objGLOBALDIALOGUE>("objGLOBALDIALOGUE", {.depth = depths::textBox});
}

} // namespace corvie
