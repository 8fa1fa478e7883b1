/*
 * Builds one toggle for each difficulty of a language pair and finds the chosen one by asking the
 * toggles themselves, so no separate selection has to be kept in step. LoadDifficulties has to run
 * before there is anything to choose, and the text sizes are evened out afterwards in a routine.
 */
#include "game/onboarding/slides/FamiliaritySelectSlide.h"

#include "base/Log.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/learning/curriculum/LanguagePairData.h"

namespace Tessal {

TESSAL_COMPONENT(FamiliaritySelect);
TESSAL_COMPONENT(FamiliaritySelectSlide);

// Keeps the pointer, so the LanguagePairData that holds the difficulty must outlive this toggle.
void FamiliaritySelect::Initialize(const DifficultyData* difficulty, int rank) {
    difficultyData = difficulty;
    titleText.SetText(difficulty->title);
    descriptionText.SetText(difficulty->description);
    self.Set("rank", rank);
}

void FamiliaritySelect::OnSelect() {
    TitleEvents::FireRegistrationFamiliaritySelect(difficultyData);
}

void FamiliaritySelectSlide::LoadDifficulties(const LanguagePairData& pair) {
    for (const DifficultyData& difficulty : pair.difficulties) {
        familiaritySelects.push_back(Instantiate<FamiliaritySelect>(familiarityParent));
        // Counted after the push, so the first difficulty gets rank 1 and the third rank 3.
        familiaritySelects.back()->Initialize(&difficulty, Count(familiaritySelects));
    }
    StartRoutine(SyncTextSize());
}

Routine FamiliaritySelectSlide::SyncTextSize() {
    co_await EndOfFrame();
    std::vector<Text> titles;
    std::vector<Text> descriptions;
    for (const Ref<FamiliaritySelect>& select : familiaritySelects) {
        titles.push_back(select->titleText);
        descriptions.push_back(select->descriptionText);
    }
    Extensions::SyncTextSizes(titles);
    Extensions::SyncTextSizes(descriptions);
}

const DifficultyData* FamiliaritySelectSlide::SelectedFamiliarity() const {
    const Ref<FamiliaritySelect> chosen = SlideToggle::FirstOn(familiaritySelects);
    return chosen ? chosen->difficultyData : nullptr;
}

// Relies on a choice having been made: IsNextButtonActive keeps Next disabled while
// SelectedFamiliarity is null.
void FamiliaritySelectSlide::OnComplete() {
    Slide::OnComplete();
    Log::Info("Selected familiarity: {}", SelectedFamiliarity()->id);
}

}  // namespace Tessal
