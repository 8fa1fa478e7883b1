#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

class TutorialArrow;

struct TutorialStepData {
    void Fields(Archive& field);

    /// As written in a template: the `pointsAt` of one of the tutorial's arrows.
    std::string arrow;
    Ref<TutorialArrow> tutorialArrow;
    /// The player must act instead.
    bool hideButton = false;
};

/// One numbered page of a tutorial.
class TutorialStep : public Component {
public:
    /// Both throw for a text that there is not.
    static std::string_view GetTitle(std::string_view tutorialTag);
    static std::string_view GetText(std::string_view tutorialTag, int stepIndex);

    void Initialize(TutorialStepData stepData, std::string_view tutorialTag, int index, int stepCount);
    void Show();
    void Hide();
    void FireNext();

    bool IsLastStep() const { return stepIndex + 1 == totalSteps; }

    Text bodyText{this, "bodyText"};
    TutorialStepData data;

private:
    void OnCreate() override;

    Text titleText{this, "titleText"};
    Text stepsText{this, "stepsText"};
    CanvasGroup cg{this, "cg"};
    PrimaryButton nextButton{this, "nextButton"};

    int stepIndex = 0;
    int totalSteps = 0;
};

}  // namespace Tessal
