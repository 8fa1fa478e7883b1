/*
 * Keeps the tapped tiles in a stack and rewrites the answer line from it after each change. Tiles
 * arrive through the tap event and leave, last first, through Backspace; the exercise reads their
 * order through Placed to judge it. SetAnswerTarget has to come before the first tap, since the
 * target's space indexes decide where spaces go.
 */
#include "game/learning/exercises/WordBuilderAnswer.h"

#include "game/core/events/AdventureEvents.h"
#include "game/learning/exercises/WordBuilderButton.h"

namespace Tessal {

TESSAL_COMPONENT(WordBuilderAnswer);

void WordBuilderAnswer::OnCreate() {
    Subscribe(AdventureEvents::OnWordBuilderButtonSelect, &WordBuilderAnswer::OnWordBuilderButtonSelect);
}

void WordBuilderAnswer::SetAnswerTarget(WordChunks answerChunks, bool answerInTargetLanguage) {
    answerTarget = std::move(answerChunks);
    answerText.SetFont(answerInTargetLanguage);
}

void WordBuilderAnswer::OnWordBuilderButtonSelect(const Ref<WordBuilderButton>& button) {
    chunkStack.push_back(button);
    Render();
    answerText.PunchScale({0.05f, 0.05f}, 0.15f, 1);
}

void WordBuilderAnswer::Backspace() {
    if (chunkStack.empty()) return;
    // Turning the button on again is also what makes the tile's Selected false. It comes before
    // the pop, which drops this reference to the tile.
    chunkStack.back()->button.SetInteractable(true);
    chunkStack.pop_back();
    Render();
}

std::vector<std::string> WordBuilderAnswer::Placed() const {
    std::vector<std::string> placed;
    for (const auto& tile : chunkStack) placed.push_back(tile->contentText.GetText());
    return placed;
}

void WordBuilderAnswer::Render() const {
    answerText.SetText(answerTarget.Spell(Placed()));
}

}  // namespace Tessal
