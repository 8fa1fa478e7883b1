#pragma once

#include "engine/View.h"

namespace Tessal {

class HealthBar : public Component {
public:
    /// A hidden bar reads "Unknown", and never moves.
    void Initialize(float startingHealth, float max, bool hidden);
    /// Takes a health, not a fraction.
    void SetHealthPercent(float newHealth);
    /// Sets the fill alone.
    void SetProgress(float percentFull);

private:
    Image gauge{this, "gauge"};
    Text healthText{this, "gauge.label"};

    float maxHealth = 1;
    bool healthHidden = false;
    Tween trail;
};

}  // namespace Tessal
