#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A button that fills the screen, as "tap anywhere to go on" does, and a point of it where a tap does nothing: what
/// lies there stops the press and takes none, as a panel laid beside the button, over it, rather than inside it.
struct SwallowedTap {
    SceneObject button;
    SceneObject cover;
    Vec2 point;
};

/// Every such fault among the items of `root`, one for each button and cover. A control over the button is not one:
/// the tap does what that control does.
std::vector<SwallowedTap> FindSwallowedTaps(const SceneObject& root);

/// A figure drawn over a button's hit area, where the button draws nothing of its own: a tap on the figure, as the
/// player sees it, goes to the button under it, as a tap on a character opens the prop behind them.
struct StolenTap {
    SceneObject figure;
    SceneObject button;
    Vec2 point;
};

/// Every such fault among the items of `root`, one for each figure and button. A figure that lies beside the button,
/// in the item that holds it, is the button's own look.
std::vector<StolenTap> FindStolenTaps(const SceneObject& root);

}  // namespace Tessal
