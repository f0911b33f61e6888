/*
 * Draws the box, portrait, words and answers from the state that the director's steps have left.
 * The speaker's font must be set before the answers are drawn, since they take their line spacing
 * from it. One offset from drawTextFrame moves portrait, words and answers together with the box.
 */
#include <algorithm>

#include "dialogue/Director.h"
#include "dialogue/TextBox.h"

namespace corvie {

void objGLOBALDIALOGUE::draw(Painter& painter) {
    if (!boxShown_) return;
    const Point offset = drawTextFrame(painter, side_, colour_);
    drawPortrait(painter, offset);

    painter.setFont(speakerRow(delivery_.speaker).font);
    painter.setAlign(Align::left);
    // Keeps the room even while the portrait is hidden, so the words do not shift when it pops in.
    const Point indent{delivery_.expression ? textBox::portraitIndent : 0, 0};
    const Lettering lettering{colour_, delivery_.shaking, delivery_.wavy, ++framesDrawn_};
    lettering.draw(painter, chance(), typewriter_.shownLetters(), textBox::text + indent + offset);

    if (canAnswer()) drawChoice(painter, offset);
    if (world().exists("objRoomControl")) drawDebugNumbers(painter);
}

void objGLOBALDIALOGUE::drawPortrait(Painter& painter, Point offset) const {
    if (!delivery_.expression || portraitHidden_) return;
    const SpeakerRow& speaker = speakerRow(delivery_.speaker);
    // A sad Caddow is frame 8 and speaks with frame 9. Where mouths do not move, the next frame
    // may be another face, as 1 and 2 are in ZoltFace.
    const bool speaking = speaker.mouthMoves && mouthOpen_ && !typewriter_.complete();
    painter.sprite(speaker.portrait, *delivery_.expression + (speaking ? 1 : 0), textBox::portrait + offset,
                   {.scale = 2, .colour = colour_});
}

void objGLOBALDIALOGUE::drawChoice(Painter& painter, Point offset) const {
    const double lineSpacing = painter.font().lineHeight + textBox::lineGap;
    const auto drawOption = [&](const std::string& option, Point cursor) {
        const auto firstLine = static_cast<double>(textBox::lineCount - 1 - std::ranges::count(option, '\n'));
        const Point at{cursor.x + textBox::optionIndent, textBox::text.y + firstLine * lineSpacing};
        painter.text(at + offset, option, {.colour = colour_, .lineSpacing = lineSpacing});
    };
    drawOption(delivery_.options->left, textBox::leftCursor);
    drawOption(delivery_.options->right, textBox::rightCursor);
    painter.sprite("sprSoul", 0, (apos == Answer::left ? textBox::leftCursor : textBox::rightCursor) + offset);
}

void objGLOBALDIALOGUE::drawDebugNumbers(Painter& painter) const {
    painter.text({20, 20}, std::to_string(num_), {.colour = colours::red});
    painter.text({80, 20}, std::to_string(typewriter_.shown()),
                 {.colour = talkEnd() ? colours::yellow : colours::white});
}

} // namespace corvie
