#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// The kit's switches and radio buttons call this state `checked`, and its tiles and tabs `selected`.
inline void SetSelectedLook(const SceneObject& control, bool selected) {
    control.Set(control.Has("checked") ? "checked" : "selected", selected);
}

}  // namespace Tessal
