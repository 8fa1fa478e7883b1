#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Tessal {

class CategoryData;
class FlashCardState;
class QuestionData;

/// A word or a phrase to learn.
class FlashCardData : public Tracked, public std::enable_shared_from_this<FlashCardData> {
public:
    /// Also makes its question.
    void Initialize(int newId, std::string native, std::string newNativeContext, std::string primary,
                    std::string secondary, std::string newTargetContext, int newOrder, std::string spoken,
                    Ref<CategoryData> category);
    void SetAlternativeTargetAnswers(std::vector<std::string> answers);

    const std::string& TextIn(bool targetLanguage) const { return targetLanguage ? targetPrimary : nativeText; }
    /// What its speech clip says.
    const std::string& TtsText() const { return ttsOverride.empty() ? targetPrimary : ttsOverride; }
    bool HasSecondaryText() const { return !targetSecondary.empty(); }
    bool HasTracingExercise() const;
    bool SupportsWordBuilder() const;
    /// Null for a card that the learner has not met.
    const FlashCardState* AnswerState() const;

    /// Whether they share either text, whatever its case.
    static bool HasSameAnswers(const FlashCardData& one, const FlashCardData& two);

    int id = 0;
    std::string nativeText;
    std::string nativeContext;
    std::string targetPrimary;
    /// The same in another script, such as pinyin.
    std::string targetSecondary;
    std::string targetContext;
    std::string ttsOverride;
    std::shared_ptr<QuestionData> questionData;
    Ref<CategoryData> categoryData;
    int order = 0;
    std::vector<std::string> alternativeTargetAnswers;
};

using FlashCardList = std::vector<std::shared_ptr<FlashCardData>>;

std::vector<int> CardIds(const FlashCardList& cards);

}  // namespace Tessal
