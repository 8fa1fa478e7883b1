/*
 * Shows a question's texts and decides which of its extras are visible. SetQuestion fills the card
 * from the question and from the learner's state for that card; ReshowQuestion does the same again
 * behind a fade, with new arguments. The buttons act on the question held, either by firing an
 * event with its card's id or by toggling the secondary text.
 */
#include "game/learning/questions/QuestionCard.h"

#include "game/core/events/CommonEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/questions/QuestionData.h"

namespace Tessal {

TESSAL_COMPONENT(QuestionCard);

void QuestionCard::OnCreate() {
    playTtsButton.OnTap(this, &QuestionCard::ReplayTts);
    swapCharactersButton.OnTap(this, &QuestionCard::SwapQuestionText);
    reportButton.OnTap(this, &QuestionCard::ReportQuestion);
}

void QuestionCard::OnEnable() {
    Subscribe(EduEvents::OnReshowQuestion, &QuestionCard::ReshowQuestion);
}

void QuestionCard::SetQuestion(std::shared_ptr<QuestionData> question, bool inTargetLanguage,
                               const std::string& secondaryText, const std::string& context, bool enableTts,
                               Type cardType) {
    questionData = std::move(question);
    // Set before MaxFontSize is called below, which reads both the question and the type.
    type = cardType;
    const FlashCardData& card = *questionData->cardData;
    const FlashCardState* state = card.AnswerState();

    questionText.SetAll(questionData->question, inTargetLanguage);
    questionText.SetMaxFontSize(MaxFontSize(inTargetLanguage));
    contextText.SetAll(context, true, true);
    newCardLabel.SetActive(state == nullptr);
    playTtsButton.SetActive(enableTts);

    const bool hasSecondaryText = !secondaryText.empty();
    // Holds for a card with a tracing exercise until its first saved answer. Meanwhile the swap
    // button stays away, so the secondary text cannot be hidden.
    const bool beingTraced = card.HasTracingExercise() && !(state && state->HasBeenAnswered());
    secondaryQuestionText.SetAll(secondaryText, true);
    // Shown until the first right answer: after "0" it still appears, after "01" it starts hidden,
    // and the swap button, where there is one, brings it back.
    secondaryQuestionText.SetActive(hasSecondaryText && !(state && state->HasCorrectAnswer()));
    swapCharactersButton.SetActive(inTargetLanguage && hasSecondaryText && !beingTraced);
}

void QuestionCard::ReshowQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                                  bool enableTts) {
    if (!questionData) return;
    // The arguments are captured by value, since what they refer to may be gone when the fade
    // ends.
    cg.FadeTo(0, 0.25f).OnComplete(this, [=, this] {
        SetQuestion(questionData, inTargetLanguage, secondaryText, context, enableTts, type);
        cg.FadeTo(1, 0.25f).SetDelay(0.12f);
    });
}

float QuestionCard::MaxFontSize(bool inTargetLanguage) const {
    const bool training = type == Type::TrainingCard;
    if (inTargetLanguage) {
        const CategoryData& category = *questionData->cardData->categoryData;
        return training ? category.GetMaxTargetFontInTraining(false) : category.GetMaxTargetFontOnCard(false);
    }
    const LanguagePairData* pair = CurEducation().CurLanguagePairData();
    return training ? pair->maxNativeFontInTraining : pair->maxNativeFontOnCard;
}

void QuestionCard::ReplayTts() {
    if (questionData) CommonEvents::FirePlayQuestionTts(questionData->cardData->id);
}

void QuestionCard::SwapQuestionText() {
    secondaryQuestionText.SetActive(!secondaryQuestionText.IsActive());
}

void QuestionCard::ReportQuestion() {
    if (questionData) CommonEvents::FireOpenQuestionError(questionData->cardData->id);
}

}  // namespace Tessal
