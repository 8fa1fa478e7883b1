#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/state/adventure/Milestones.h"

namespace Tessal {

class CutscenePanel;

/// Pictures with a few lines each, which the player taps through or skips. Its end is announced by
/// CommonEvents::OnCutsceneComplete, OnCutsceneFadeToBlack a second later, and OnCutsceneDestroyed after three.
class CutsceneController : public Component {
public:
    /// Starts it.
    void Initialize();
    void Show();
    void OnTap();
    void SkipCutscene();
    /// Does nothing a second time.
    void EndCutscene();

    /// The first thing that happens at its end.
    Event<> onComplete;
    bool cutsceneComplete = false;

private:
    void OnCreate() override;
    Routine StartFirstPanel();
    void OnFadedOut();

    CanvasGroup cg{this, "cg"};
    CanvasGroup skipCg{this, "skipButton"};
    Button skipButton{this, "skipButton"};
    Button tapArea{this, "tapArea"};
    Setting<float> delayStartTime{this, "delayStartTime", 1.5f};
    Setting<bool> setCurNodeComplete{this, "setCurNodeComplete", true};
    Setting<Milestones::Milestone> milestoneToComplete{this, "milestoneToComplete", Milestones::Milestone::None};
    Setting<Sound> sfxOnStart{this, "sfxOnStart", {}};
    Setting<Sound> bgm{this, "bgm", {}};
    Setting<bool> revertToPrevBgmAfter{this, "revertToPrevBgmAfter", false};
    Setting<bool> destroyOnComplete{this, "destroyOnComplete", true};

    std::vector<Ref<CutscenePanel>> panels;
    int index = 0;
};

/// Plays the cutscenes that CommonEvents::OnCutsceneStart asks for, in its own item, which should fill the screen.
class CutsceneManager : public Component {
public:
    void InitializeCutscene(const std::string& cutsceneTemplate);

    Ref<CutsceneController> curCutscene;

private:
    void OnCreate() override;
};

}  // namespace Tessal
