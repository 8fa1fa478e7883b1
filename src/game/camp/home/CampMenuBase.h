#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

/// The frame of a camp menu. Its Script goes in a kit Page.
class CampMenuBase : public Component {
public:
    void Initialize(std::string_view title) { titleText.SetText(title); }
    void FireCloseMenu();

private:
    void OnCreate() override;

    Text titleText{this, "label"};
    Button closeButton{this, "backButton"};
    Setting<Sound> sfxCloseMenu{this, "sfxCloseMenu"};
};

}  // namespace Tessal
