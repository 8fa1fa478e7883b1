#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// Any item, taken with all that is below it. Alpha, interactable and blocking are independent of each other.
class CanvasGroup : public SceneObject {
public:
    using SceneObject::SceneObject;
    explicit CanvasGroup(const SceneObject& object) : SceneObject(object) {}

    /// While false, the controls in it still stop taps but do not answer them. `Scene.interactable` in a template.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) const;
    /// While false, taps pass through all of it. `Scene.blocksInput` in a template.
    bool BlocksInput() const;
    void SetBlocksInput(bool blocks) const;
};

}  // namespace Tessal
