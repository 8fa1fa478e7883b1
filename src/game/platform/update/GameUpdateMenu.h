#pragma once

#include "engine/View.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

/// What is new in this version, shown once to a player who has not seen it. Finishing it brings the player's data up
/// to the version: the gear of every hero recipe that the adventure holds is granted, and the customizer opens.
class GameUpdateMenu : public Component {
public:
    void Next();
    void Back();

    /// What finishing the slides does to the records, apart from the customizer.
    static void MigrateToCurrentVersion();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Complete();
    void ShowCurrent() const;

    Widgets<SceneObject> slides{this, "slides"};
    PrimaryButton nextButton{this, "nextButton"};
    PrimaryButton backButton{this, "backButton"};
    Setting<std::string> lastButtonText{this, "lastButtonText", "Next"};
    int index = 0;
    bool complete = false;
};

}  // namespace Tessal
