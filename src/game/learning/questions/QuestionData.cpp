/*
 * Turns a card into question and answer texts for the chosen direction, and picks the matching
 * context and speech setting from the card and its category.
 */
#include "game/learning/questions/QuestionData.h"

#include "base/Log.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"

namespace Tessal {

void QuestionData::SetAnswer(bool inTargetLanguage) {
    answerInTargetLanguage = inTargetLanguage;
    // Both texts follow from the flag, so change the direction only through SetAnswer, or they go
    // stale.
    question = cardData->TextIn(!inTargetLanguage);
    answer = cardData->TextIn(inTargetLanguage);
    Log::Debug("Question drawn: question: {} answer {}", question, answer);
}

const std::string& QuestionData::QuestionContext() const {
    return answerInTargetLanguage ? cardData->nativeContext : cardData->targetContext;
}

bool QuestionData::TtsWithTargetText() const {
    return cardData->categoryData->ttsWithTargetText;
}

std::vector<int> CardIds(const QuestionList& questions) {
    std::vector<int> ids;
    for (const auto& question : questions) ids.push_back(question->cardData->id);
    return ids;
}

}  // namespace Tessal
