#include "game/core/helpers/UiHelper.h"

namespace Tessal {

TESSAL_COMPONENT(UiHelper);

void UiHelper::AddSpacer(const SceneObject& parent, float height, float width) {
    const SceneObject spacer = parent.AddChild();
    // Rows and columns skip an item that has no width or no height.
    spacer.SetSize({width > 0 ? width : 1, height > 0 ? height : 1});
    spacer.SetPreferredWidth(width);
    spacer.SetPreferredHeight(height);
}

}  // namespace Tessal
