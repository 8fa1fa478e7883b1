/*
 * Reads and writes two flags in the object's state. Nothing is cached here, and neither setter
 * touches the other flag.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/ObjectState.h"

namespace Tessal {

bool CanvasGroup::IsInteractable() const {
    return State().interactable;
}

void CanvasGroup::SetInteractable(bool interactable) const {
    State().interactable = interactable;
}

bool CanvasGroup::BlocksInput() const {
    return State().blocksInput;
}

void CanvasGroup::SetBlocksInput(bool blocks) const {
    State().blocksInput = blocks;
}

}  // namespace Tessal
