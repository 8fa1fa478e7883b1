#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

/// Announces its taps as CommonEvents::OnCloseButtonPressed, with its id. Its Script goes in a TapArea.
class CloseButton : public Component {
public:
    void Initialize(std::string buttonId, float displayDelay);
    void OnClick();

private:
    void OnCreate() override;

    std::string id;
};

}  // namespace Tessal
