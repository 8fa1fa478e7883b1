#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

/// A bobbing arrow. It stays where its template puts it, unless it is told to point at something.
class TutorialArrow : public Component {
public:
    enum class ArrowDirection { Up, Right, Down, Left };

    void Initialize();
    void Show();
    void Hide();

    /// What has the tag `pointsAt`; empty while the scene has no such object.
    SceneObject Target() const;

    Setting<std::string> pointsAt{this, "pointsAt", ""};

private:
    void OnLateUpdate() override;
    Vec2 Heading() const;

    Setting<ArrowDirection> direction{this, "direction"};
    Setting<float> movementDistance{this, "movementDistance", 20.f};
    Setting<float> movementDuration{this, "movementDuration", 1.f};
    CanvasGroup cg{this, "cg"};
    SceneObject arrowImage{this, "arrowImage"};

    SceneObject target;
};

}  // namespace Tessal
