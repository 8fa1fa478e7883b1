#pragma once

#include "engine/View.h"

namespace Tessal {

/// One point of the meter: full size when filled, scaled to nothing when empty.
class AdrenalineNotch : public Component {
public:
    /// Nothing when it already shows that.
    void SetActive(bool active, bool animate, float delay);

    bool isActive = false;

private:
    void OnCreate() override;

    Tween scaling;
};

/// The player's second resource, shown as a row of notches. Its value lasts for the whole encounter.
class AdrenalineSystem : public Component {
public:
    static constexpr int maxNotches = 5;

    /// Raises OnNewAdrenaline.
    void IncrementAdrenaline(int change, bool updateNotches, float delay);
    bool HasEnoughAdrenaline(int adrenalineUsed) const;
    /// Filling notches appear from the left, emptying ones go from the right, 0.15 s apart.
    void UpdateNotches(float startingDelay);
    void InitializeNotches() { numAdrenaline = 0; }
    void Fade(float endAlpha, float duration, float delay);
    void OpenTooltip();

    int numAdrenaline = 0;

private:
    void OnCreate() override;
    /// The value at once; the notches catch up when the question ends.
    void OnAdrenalineChange(int change, float delay);

    Links<AdrenalineNotch> notches{this, "notches"};
    CanvasGroup adrenalineCg{this, "adrenalineCg"};
    Button tooltipButton{this, "tooltipButton"};

    bool combatSystemVisible = false;
};

}  // namespace Tessal
