#pragma once

#include "engine/View.h"

namespace Tessal {

/// The two buttons under a lifted hand card, to play it or put it back. The card answers their taps.
class HandCardChoice : public Component {
public:
    /// Fades them in after the card has risen, or hides them at once. Hidden, they take no taps.
    void Show(bool shown);

    Button confirmButton{this, "confirmButton"};
    Button cancelButton{this, "cancelButton"};

private:
    void OnCreate() override;

    Widgets<CanvasGroup> buttons{this, "buttons"};
};

}  // namespace Tessal
