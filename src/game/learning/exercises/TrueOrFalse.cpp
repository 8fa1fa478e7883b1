/*
 * Shows one translation and asks whether it belongs to the question's card. Ask settles that truth
 * in answerIsTrue, which later decides both whether a tap is right and how the question ends.
 * After a true statement the result is reported without an added delay; after a false one the real
 * translation is shown first. The report comes last on both paths, so the question can still be
 * read until then.
 */
#include "game/learning/exercises/TrueOrFalse.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/exercises/AnswerButton.h"

namespace Tessal {

TESSAL_COMPONENT(TrueOrFalse);

namespace {

constexpr float TrueChance = 0.33f;
constexpr float FadeSeconds = 0.25f;
constexpr float RevealDelay = 0.5f;
/// Time to read the real translation, for a learner who did not know it.
constexpr float ReadingSeconds = 0.5f;

// A card that shares either text is left out, since its translation could be right as well and
// "false" would then be a wrong verdict.
bool IsValidRandomQuestion(const FlashCardData& card, const FlashCardData& answerCard) {
    return answerCard.id != card.id && !FlashCardData::HasSameAnswers(card, answerCard);
}

}  // namespace

void TrueOrFalse::Ask() {
    Subscribe(AdventureEvents::OnAnswerButtonSelect, &TrueOrFalse::SelectAnswer);
    const FlashCardData& card = *Question().cardData;
    const auto others =
        Where(card.categoryData->flashCards, [&](const auto& other) { return IsValidRandomQuestion(card, *other); });

    // A draw of 0.2 makes the statement true, one of 0.5 makes it false. With no other card to
    // offer it is always true, which also keeps Pick from being given an empty list.
    answerIsTrue = Random::Value() <= TrueChance || others.empty();
    const FlashCardData& offered = answerIsTrue ? card : *Random::Pick(others);
    translation.SetAll(offered.TextIn(Question().answerInTargetLanguage), Question().answerInTargetLanguage);
    StartRoutine(ShowButtons());
}

Routine TrueOrFalse::ShowButtons() {
    // Hidden at once and faded in only after the frame has ended.
    for (const auto& button : answerButtons) button->Hide(0);
    co_await EndOfFrame();
    for (const auto& button : answerButtons) button->Show(FadeSeconds);
}

bool TrueOrFalse::IsRightAnswer(const AnswerButton& button) const {
    // Button 1 is right for a true statement. For a false one, button 0 is right: its comparison
    // gives false, which equals answerIsTrue.
    return (button.id == 1) == answerIsTrue;
}

void TrueOrFalse::SelectAnswer(const Ref<AnswerButton>& button) {
    // Both buttons lock here because the report may come up to a second later, and a tap in
    // between would start a second ending.
    for (const auto& each : answerButtons) each->SetInteractable(false);
    const bool correct = IsRightAnswer(*button);
    correct ? button->ShowCorrect() : button->ShowIncorrect();
    AdventureEvents::FirePlayQuestionAnswerSfx(correct);
    // A true statement already shows the real translation, so there is nothing to correct.
    StartRoutine(answerIsTrue ? EndQuestion(correct, 0) : ShowCorrectAnswerAndMoveOn(correct));
}

Routine TrueOrFalse::ShowCorrectAnswerAndMoveOn(bool correct) {
    co_await Seconds(RevealDelay);
    self.Set("corrected", true);
    translation.SetText(Question().answer);
    translation.ColorTo(App::Colors::CorrectDark, FadeSeconds);
    // A right answer is reported about 0.5 seconds after the tap, a wrong one about 0.5 + 0.5 = 1
    // second after it.
    co_await EndQuestion(correct, correct ? 0 : ReadingSeconds);
}

Routine TrueOrFalse::EndQuestion(bool correct, float delay) {
    co_await Seconds(delay);
    Report(correct);
}

}  // namespace Tessal
