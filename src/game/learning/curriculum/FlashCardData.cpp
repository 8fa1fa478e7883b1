/*
 * Fills in a card, compares two cards by their texts, and answers questions about a card that need
 * its category or the current education state. Initialize has to run before HasTracingExercise,
 * which reads through the category stored there. Progress is not kept in the card but looked up by
 * its id.
 */
#include "game/learning/curriculum/FlashCardData.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/exercises/WordChunks.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/questions/QuestionData.h"

namespace Tessal {

namespace {

constexpr int MinWordBuilderLength = 3;

// Case and outer spaces do not count, so " Casa" reads the same as "casa".
bool ReadsTheSame(std::string_view one, std::string_view two) {
    return Strings::ToLower(Strings::Trim(one)) == Strings::ToLower(Strings::Trim(two));
}

}  // namespace

void FlashCardData::Initialize(int newId, std::string native, std::string newNativeContext, std::string primary,
                               std::string secondary, std::string newTargetContext, int newOrder, std::string spoken,
                               Ref<CategoryData> category) {
    id = newId;
    nativeText = std::move(native);
    nativeContext = std::move(newNativeContext);
    targetPrimary = std::move(primary);
    targetSecondary = std::move(secondary);
    targetContext = std::move(newTargetContext);
    order = newOrder;
    ttsOverride = std::move(spoken);
    categoryData = std::move(category);
    // Made last, so that the question is handed a card whose texts and category are already set.
    questionData = std::make_shared<QuestionData>(this);
}

void FlashCardData::SetAlternativeTargetAnswers(std::vector<std::string> answers) {
    alternativeTargetAnswers = std::move(answers);
}

bool FlashCardData::HasTracingExercise() const {
    return categoryData->tracingActive;
}

bool FlashCardData::SupportsWordBuilder() const {
    // The sanitized answer is what counts, not the raw text. If sanitizing leaves them unchanged,
    // "ab" is too short, "aaa" fails because any order of its characters spells the same word, and
    // "aab" passes.
    const auto characters = Strings::Characters(WordChunks::GetSanitizedAnswer(targetPrimary));
    return Count(characters) >= MinWordBuilderLength &&
           Any(characters, [&](const std::string& character) { return character != characters.front(); });
}

const FlashCardState* FlashCardData::AnswerState() const {
    return CurEducationState().GetFlashCardState(id);
}

bool FlashCardData::HasSameAnswers(const FlashCardData& one, const FlashCardData& two) {
    // One shared text is enough. Two cards with the same native text but different target texts
    // could not be told apart when the native text is the answer.
    return ReadsTheSame(one.nativeText, two.nativeText) || ReadsTheSame(one.targetPrimary, two.targetPrimary);
}

std::vector<int> CardIds(const FlashCardList& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->id);
    return ids;
}

}  // namespace Tessal
