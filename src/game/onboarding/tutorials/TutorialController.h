#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "game/onboarding/tutorials/TutorialStep.h"
#include "game/state/adventure/Milestones.h"

namespace Tessal {

class EnemyData;

/// Explains a part of the adventure in a few steps, once. It waits unseen in its scene until the scene's controller
/// shows it, and removes itself when it has ended: test a Ref to it before use.
///
///     if (tutorial && tutorial->ShouldBeShown()) {
///         tutorial->Initialize();
///         tutorial->Show(2);
///     }
class TutorialController : public Component {
public:
    bool ShouldBeShown() const;
    bool Endable() const { return initialized && !ended; }

    /// Makes the steps, and from now on keeps taps from the scene. Neither does anything a second time.
    void Initialize();
    void Show(float delay);

    void NextStep();
    /// Hides the current step and raises `onCompleteCallback`.
    void ProcessTutorialComplete();
    /// Sets the completion milestone and fades away, once.
    void EndTutorial();

    /// In a battle, it shows only against this enemy; null for any.
    Setting<const EnemyData*> showOnEnemy{this, "showOnEnemy", nullptr};
    /// After the last step.
    Event<> onCompleteCallback;
    bool initialized = false;
    bool ended = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void EndTutorialExternally() { EndTutorial(); }
    Ref<TutorialArrow> FindArrow(const std::string& pointsAt) const;
    Routine SyncTextSizes();

    Setting<std::string> tutorialTag{this, "tutorialTag"};
    Setting<bool> tutorialEndsItself{this, "tutorialEndsItself", true};
    Setting<Milestones::Milestone> prereqMilestone{this, "prereqMilestone"};
    Setting<Milestones::Milestone> completionMilestone{this, "completionMilestone"};
    Setting<std::vector<TutorialStepData>> stepDataList{this, "stepDataList"};
    SceneObject stepParent{this, "stepParent"};
    CanvasGroup cg{this, "cg"};
    CanvasGroup overlayCg{this, "overlayCg"};
    /// The gap in the overlay, through which the current step's subject shows.
    SceneObject spotlight{this, "overlayCg.spotlight"};

    std::vector<Ref<TutorialStep>> tutorialSteps;
    int stepIndex = 0;
    bool shown = false;
};

}  // namespace Tessal
