#pragma once

#include <vector>

#include "game/onboarding/slides/Slide.h"
#include "game/onboarding/slides/SlideToggle.h"

namespace Tessal {

class DifficultyData;

class FamiliaritySelect : public SlideToggle {
public:
    /// `rank` counts from 1, for the easiest.
    void Initialize(const DifficultyData* difficulty, int rank);

    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
    const DifficultyData* difficultyData = nullptr;

private:
    void OnSelect() override;
};

/// The choice of a skill level. Every tap is announced as TitleEvents::OnRegistrationFamiliaritySelect.
class FamiliaritySelectSlide : public Slide {
public:
    void LoadDifficulties(const LanguagePairData& pair);
    /// Null while none is chosen.
    const DifficultyData* SelectedFamiliarity() const;

    bool IsNextButtonActive() const override { return SelectedFamiliarity() != nullptr; }
    void OnComplete() override;

private:
    Routine SyncTextSize();

    SceneObject familiarityParent{this, "familiarityParent"};

    std::vector<Ref<FamiliaritySelect>> familiaritySelects;
};

}  // namespace Tessal
