#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Tessal {

class FlashCardData;

/// A card as a question, in the direction in which it is asked next. Each card has one, and reuses it.
class QuestionData {
public:
    explicit QuestionData(Ref<FlashCardData> card) : cardData(std::move(card)) {}

    /// Sets the direction, and with it both texts.
    void SetAnswer(bool inTargetLanguage);

    /// In the question's language.
    const std::string& QuestionContext() const;
    const std::string& TargetLanguageText() const { return answerInTargetLanguage ? answer : question; }

    bool TtsWithTargetText() const;
    /// Exactly one of these two holds.
    bool PlayTtsOnAnswer() const { return answerInTargetLanguage == TtsWithTargetText(); }
    bool PlayTtsOnReveal() const { return !PlayTtsOnAnswer(); }

    std::string question;
    std::string answer;
    bool answerInTargetLanguage = false;
    Ref<FlashCardData> cardData;
};

using QuestionList = std::vector<std::shared_ptr<QuestionData>>;

std::vector<int> CardIds(const QuestionList& questions);

}  // namespace Tessal
