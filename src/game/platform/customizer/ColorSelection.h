#pragma once

#include "engine/View.h"

namespace Tessal {

/// A colour swatch. Its object also has a RadioButton, through which a tap is announced.
class ColorSelection : public Component {
public:
    void Initialize(int colorId, int selectedId, Color color);
    /// These two select it silently.
    void SyncButton(int selectedId);
    void Select();

    int id = 0;

private:
    CanvasGroup cg{self};
    Image outerImage{this, "outerImage"};
    Image innerImage{this, "innerImage"};
};

}  // namespace Tessal
