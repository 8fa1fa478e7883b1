#pragma once

#include "engine/View.h"

namespace Tessal {

/// The choice between casual and standard mode, opened from the route map.
class GameDifficultyMenu : public Component {
public:
    void Initialize();
    void SelectCasual() { Choose(true); }
    void SelectStandard() { Choose(false); }

private:
    void OnCreate() override;
    void Choose(bool casual);

    CanvasGroup cg{this, "cg"};
    Button casualButton{this, "casualButton"};
    Button standardButton{this, "standardButton"};
    bool closing = false;
};

/// The hero's health during a run, on the route map.
class PlayerSummary : public Component {
public:
    void UpdateSummary();
    void OnNodeComplete() { UpdateSummary(); }

private:
    void OnCreate() override;
    void OnStart() override;

    /// A gauge.
    Image healthBar{this, "healthBar"};
    Text healthText{this, "healthText"};
};

}  // namespace Tessal
