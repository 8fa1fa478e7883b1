#pragma once

#include "game/onboarding/slides/Slide.h"

namespace Tessal {

class DifficultyData;

/// The first few cards that a skill level starts on.
class QuestionSampleSlide : public Slide {
public:
    /// They appear once the curriculum has loaded.
    void LoadSampleQuestions(const DifficultyData& difficultyData);

    bool IsNextButtonActive() const override;
    void OnBeforeBack() override;

private:
    Routine ShowSamples(int unitId);

    SceneObject wordListParent{this, "wordListParent"};
    SceneObject loadingObj{this, "loadingObj"};
};

}  // namespace Tessal
