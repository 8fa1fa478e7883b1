#pragma once

#include "engine/View.h"

namespace Tessal {

/// A world object that can be tapped, unless the camera moved while it was pressed. Its Script goes in a TapArea.
class SafeSelectable : public Component {
public:
    explicit SafeSelectable(float defaultThreshold = 0.5f)
        : distanceThreshold(this, "distanceThreshold", defaultThreshold) {}

    Event<> onClick;

private:
    void OnCreate() override;

    /// In world units.
    Setting<float> distanceThreshold;

    Vec2 mouseDownCameraPos;
};

/// The same for the camp, where the camera may move twice as far.
class CampSelectable : public SafeSelectable {
public:
    CampSelectable() : SafeSelectable(1) {}

    /// Takes one step of a pulse of the `highlight` that its item declares.
    void UpdateGlow();

    Event<>& onSelect = onClick;

private:
    Setting<float> minHighlight{this, "minHighlight", 1.f};
    Setting<float> maxHighlight{this, "maxHighlight", 1.3f};
    Setting<float> tickSpeed{this, "tickSpeed", 0.01f};

    float highlightValue = 1;
    bool highlightIncreasing = true;
};

}  // namespace Tessal
