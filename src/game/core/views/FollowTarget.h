#pragma once

#include "engine/scene/Component.h"

namespace Tessal {

/// Flies its object to another, which may itself move, and destroys it on arrival.
class FollowTarget : public Component {
public:
    void Follow(const SceneObject& newTarget, float seconds, float delay);

private:
    void OnUpdate() override;
    void MoveToLastPosition();

    SceneObject target;
    Vec2 targetLastPos;
    Tween tween;
    float duration = 0;
};

}  // namespace Tessal
