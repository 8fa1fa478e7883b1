/*
 * Holds a category's settings and answers questions about it from its cards and the learner's
 * current state. The progress methods keep no counters: each call goes through flashCards or the
 * education state again, so results follow new answers at once. The font and button getters share
 * one choice, made by UsesNativeCharacters, between the native and the target sizes of a language
 * pair. The flags are set after construction, by SetExercisesActive and SetOptions.
 */
#include "game/learning/curriculum/CategoryData.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"

namespace Tessal {

CategoryData::CategoryData(int id, std::string categoryName, int order, std::string_view description,
                           Ref<UnitData> unitData)
    : id(id),
      categoryName(std::move(categoryName)),
      unitData(std::move(unitData)),
      order(order),
      description(Strings::Trim(description)) {}

void CategoryData::SetExercisesActive(bool tf, bool mc, bool wordBuilder, bool tracing) {
    tfActive = tf;
    mcActive = mc;
    wordBuilderActive = wordBuilder;
    tracingActive = tracing;
}

void CategoryData::SetOptions(bool ttsWithTargetQuestion, bool primaryUsesNativeCharacters,
                              bool secondaryUsesNativeCharacters) {
    ttsWithTargetText = ttsWithTargetQuestion;
    primaryTlUsesNativeCharacters = primaryUsesNativeCharacters;
    secondaryTlUsesNativeCharacters = secondaryUsesNativeCharacters;
}

bool CategoryData::HasDescription() const {
    // One character does not count as a description, so a lone "-" used as a filler is treated as
    // none. The constructor has trimmed the text, so spaces around it make no difference.
    return Strings::Length(description) > 1;
}

int CategoryData::NumCards() const {
    return Count(flashCards);
}

int CategoryData::NumComplete() const {
    return CurEducationState().GetNumCardsCompletedInList(flashCards);
}

float CategoryData::PercentComplete() const {
    // The casts avoid integer division: 3 of 4 cards gives 0.75, not 0. The category must have a
    // card, which holds after Curriculum::CleanUp has dropped the empty ones.
    return static_cast<float>(NumComplete()) / static_cast<float>(NumCards());
}

int CategoryData::NumQuestionsIntroduced() const {
    // A card without an answer state has not been met yet, hence the null test.
    return CountIf(flashCards, [](const auto& card) { return card->AnswerState() != nullptr; });
}

int CategoryData::NumQuestionsCompleted() const {
    int answers = 0;
    for (const auto& card : flashCards) {
        // Adds up answers, not cards, so the sum can exceed NumCards: three cards with 2 answers,
        // no state and 5 answers give 7.
        if (const FlashCardState* state = card->AnswerState()) answers += state->NumAnswers();
    }
    return answers;
}

float CategoryData::GetMaxTargetFontOnCard(bool isSecondaryText) const {
    const LanguagePairData* pair = CurEducation().CurLanguagePairData();
    return UsesNativeCharacters(isSecondaryText) ? pair->maxNativeFontOnCard : pair->maxTargetFontOnCard;
}

float CategoryData::GetMaxTargetFontInTraining(bool isSecondaryText) const {
    const LanguagePairData* pair = CurEducation().CurLanguagePairData();
    return UsesNativeCharacters(isSecondaryText) ? pair->maxNativeFontInTraining : pair->maxTargetFontInTraining;
}

// Takes the pair from the caller, where the other size getters use the current one, so it can
// serve a list in another language.
float CategoryData::GetMaxTargetFontOnWordList(const LanguagePairData& languagePair, bool isSecondaryText) const {
    return UsesNativeCharacters(isSecondaryText) ? languagePair.maxNativeFontOnWordList
                                                 : languagePair.maxTargetFontOnWordList;
}

LanguagePairData::MultipleChoiceButtonHeight CategoryData::GetTargetButtonHeight(bool isSecondaryText) const {
    const LanguagePairData* pair = CurEducation().CurLanguagePairData();
    return UsesNativeCharacters(isSecondaryText) ? pair->mcNativeButtonHeight : pair->mcTargetButtonHeight;
}

bool CategoryData::UsesNativeCharacters(bool isSecondaryText) const {
    return isSecondaryText ? secondaryTlUsesNativeCharacters : primaryTlUsesNativeCharacters;
}

}  // namespace Tessal
