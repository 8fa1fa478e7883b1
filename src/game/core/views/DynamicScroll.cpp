/*
 * Stretches the list object along one axis to fit its children.
 */
#include "game/core/views/DynamicScroll.h"

namespace Tessal {

TESSAL_COMPONENT(DynamicScroll);

void DynamicScroll::UpdateSize() {
    const float length = listItemSize * static_cast<float>(listObj.ChildCount());
    if (scrollDirection == ScrollDirection::Horizontal) {
        listObj.SetWidth(length);
    } else {
        listObj.SetHeight(length);
    }
}

SceneObject DynamicScroll::AddToList(std::string_view templateName) {
    SceneObject entry = Instantiate(templateName, listObj);
    // Must follow Instantiate so that the new entry counts: three entries of 100 make 300.
    UpdateSize();
    return entry;
}

}  // namespace Tessal
