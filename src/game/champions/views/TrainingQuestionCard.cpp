/*
 * Fades a question card in when it is initialized, and out again before destroying it.
 */
#include "game/champions/views/TrainingQuestionCard.h"

#include "game/learning/questions/QuestionCard.h"

namespace Tessal {
namespace {

constexpr float FadeSeconds = 0.35f;

}  // namespace

TESSAL_COMPONENT(TrainingQuestionCard);

void TrainingQuestionCard::Initialize(std::shared_ptr<QuestionData> questionData, bool inTargetLanguage,
                                      const std::string& secondaryText, const std::string& context, bool enableTts) {
    questionCard->SetQuestion(std::move(questionData), inTargetLanguage, secondaryText, context, enableTts,
                              QuestionCard::Type::TrainingCard);
    // Starting from 0 makes the fade run its full course.
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
}

void TrainingQuestionCard::Hide(float delay) {
    cg.FadeTo(0, FadeSeconds).SetDelay(delay);
    // Destruction waits for the fade: with a delay of 1 s it comes at 1.35 s.
    Destroy(delay + FadeSeconds);
}

}  // namespace Tessal
