#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// Questions and answers, in battle and in training, and the language content page.
class EduEvents {
public:
    // ---- Questions and answers

    /// Its exercise view exists by now. `inTargetLanguage` is about the prompt.
    static inline Event<bool, std::string, std::string, bool> OnDisplayQuestion;
    static void FireDisplayQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                                    bool enableTts) {
        OnDisplayQuestion.Raise(inTargetLanguage, secondaryText, context, enableTts);
    }

    /// After the review of a new card.
    static inline Event<bool, std::string, std::string, bool> OnReshowQuestion;
    static void FireReshowQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                                   bool enableTts) {
        OnReshowQuestion.Raise(inTargetLanguage, secondaryText, context, enableTts);
    }

    static inline Event<Ref<MultipleChoiceButton>> OnMultipleChoiceAnswer;
    static void FireMultipleChoiceAnswer(const Ref<MultipleChoiceButton>& button) {
        OnMultipleChoiceAnswer.Raise(button);
    }

    /// With `saveData` the answer goes into the learning history.
    static inline Event<std::shared_ptr<QuestionData>, bool, bool> OnQuestionAnswered;
    static void FireQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool correct, bool saveData) {
        OnQuestionAnswered.Raise(questionData, correct, saveData);
    }

    /// In training: every exercise view removes itself.
    static inline Event<> OnQuestionComplete;
    static void FireQuestionComplete() { OnQuestionComplete.Raise(); }

    static inline Event<> OnReviewExerciseComplete;
    static void FireReviewExerciseComplete() { OnReviewExerciseComplete.Raise(); }

    static inline Event<const CharacterTracingData*, std::string> OnOpenTraceCharacterMenu;
    static void FireOpenTraceCharacterMenu(const CharacterTracingData* data, const std::string& characterName) {
        OnOpenTraceCharacterMenu.Raise(data, characterName);
    }

    static inline Event<> OnTraceCharacterComplete;
    static void FireTraceCharacterComplete() { OnTraceCharacterComplete.Raise(); }

    // ---- The language content page

    /// Also for a silent change, unlike the three below.
    static inline Event<Ref<CategoryCard>> OnPracticeListChange;
    static void FirePracticeListChange(const Ref<CategoryCard>& categoryCard) {
        OnPracticeListChange.Raise(categoryCard);
    }

    /// Selected or deselected.
    static inline Event<Ref<CategoryCard>> OnCategorySelected;
    static void FireCategorySelected(const Ref<CategoryCard>& categoryCard) { OnCategorySelected.Raise(categoryCard); }

    static inline Event<std::shared_ptr<UnitData>> OnUnitSelected;
    static void FireUnitSelected(const std::shared_ptr<UnitData>& unitData) { OnUnitSelected.Raise(unitData); }

    static inline Event<std::shared_ptr<UnitData>> OnUnitDeselected;
    static void FireUnitDeselected(const std::shared_ptr<UnitData>& unitData) { OnUnitDeselected.Raise(unitData); }

    static inline Event<> OnCurriculumContentExpand;
    static void FireCurriculumContentExpand() { OnCurriculumContentExpand.Raise(); }

    static inline Event<std::shared_ptr<CategoryData>> OnViewWordList;
    static void FireViewWordList(const std::shared_ptr<CategoryData>& categoryData) {
        OnViewWordList.Raise(categoryData);
    }

    static inline Event<> OnCurriculumFocusUpdate;
    static void FireCurriculumFocusUpdate() { OnCurriculumFocusUpdate.Raise(); }
};

}  // namespace Tessal
