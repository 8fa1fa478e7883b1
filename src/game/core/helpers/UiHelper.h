#pragma once

#include "engine/scene/Component.h"

namespace Tessal {

class UiHelper : public Component {
public:
    /// Adds a gap to a row, a column or a layout.
    void AddSpacer(const SceneObject& parent, float height, float width);
};

}  // namespace Tessal
